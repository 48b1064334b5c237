# shellcheck shell=bash disable=SC2034,SC2154 # globals shared with the sourcing script
# A paste from a selection owner that never answers (silent_clipboard_owner),
# and what it cost: how many requests the owner received, and how long the
# window stayed frozen. The window is frozen from the paste's first request
# until it handles the keys typed behind the paste; the last of them makes
# it take the selection from the owner, which notes the time.
# Needs scripts/lib/processes.sh, window_driver.sh (with the layout loaded
# and $window found) and a scratch directory in $scratch.

silent_requests=0
silent_frozen_ms=""

_silent_owner_says() { grep -q "^$1" "$scratch/owner.log" 2>/dev/null; }

# paste_from_silent_owner OWNER_PROGRAM clipboard|primary: pastes into edtDec
# with Shift+Insert (clipboard) or the middle button (primary) while OWNER
# holds that selection, then types 7 and selects it (and copies it, for the
# clipboard). Sets silent_requests and silent_frozen_ms; fails when the window
# never took the selection back.
paste_from_silent_owner() {
  local owner=$1 selection=$2 owner_pid
  click edtDec
  start_group owner_pid "$owner" "${selection^^}" >"$scratch/owner.log" 2>&1
  if ! wait_until 100 _silent_owner_says owner; then
    echo "silent_owner.sh: the owner did not take the $selection selection" >&2
    return 1
  fi
  if [[ $selection == clipboard ]]; then
    press shift+Insert 7 shift+Home ctrl+Insert
  else
    centre_of edtDec
    click_at "$point_x" "$point_y" 2
    press 7 shift+Home
  fi
  # Three of the toolkit's 5 s waits and more fit in this bound.
  if ! wait_until 800 _silent_owner_says cleared; then
    echo "silent_owner.sh: the window never took the $selection selection back" >&2
    return 1
  fi
  silent_requests=$(grep -c '^request ' "$scratch/owner.log") || true
  silent_frozen_ms=$(awk '/^request / && first == "" { first = $3 }
                          /^cleared / && first != "" { print $2 - first }' "$scratch/owner.log")
}
