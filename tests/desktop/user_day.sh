#!/usr/bin/env bash
# A user's day with Byteloom on a real X server under a real window manager:
# the window's place and size, typing and Enter in each field, the key
# filters, Tab, the group cells, the copy buttons, the direction indicator and
# the contact panel that folds away. Field contents are read the way a user
# gets them out: by copying (Ctrl+Insert in a field, or the copy buttons).
# The fold comes ten seconds after start, so its checks come last and the
# other checks fill the wait.
#
# Usage: user_day.sh PROGRAM LAYOUT_POINTS
# Prints one line per check and "N passed, M failed"; fails on any failure.
# shellcheck disable=SC2154 # globals that the sourced helpers set
set -Eeuo pipefail

program=$1
layout_tool=$2
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)

source "$root/scripts/lib/xvfb.sh"
source "$here/lib/desktop_test.sh"
source "$here/lib/clipboard.sh"
source "$here/checks/steps.sh"
source "$here/checks/window.sh"
source "$here/checks/fields.sh"
source "$here/checks/cells.sh"

# The day takes about a minute on a quiet machine and three where two busy
# loops share its two cores; past this the script stops itself and still
# cleans up (ctest's own timeout, set above this, would kill it without cleanup).
readonly overall_limit_s=420
# Starts of the program, at most, for first steps done before the fold.
readonly start_attempts=3

require_tools Xvfb openbox xdotool xclip xwininfo xprop import setsid

# --- setting up and tearing down ----------------------------------------------

day_over=no
stopped_at=""
scratch=$(mktemp -d)

on_error() {
  [[ -n $stopped_at ]] || stopped_at="line $1: $2"
}

finish() {
  local status=$?
  trap - ERR
  set +e
  report_release
  stop_groups
  xvfb_stop
  if [[ $day_over != yes ]]; then
    fail "the whole day" "stopped early${stopped_at:+ at $stopped_at} (exit status $status)"
  fi
  if ((report_failed > 0)) && [[ -s $scratch/program.log ]]; then
    echo "--- the program's output:"
    cat "$scratch/program.log"
  fi
  rm -rf "$scratch"
  report_tally
  ((report_failed == 0)) || exit 1
}

xvfb_ready=yes
xvfb_start 1280x1024x24 || xvfb_ready=no
# xvfb_start installs its own EXIT trap; finish takes over and calls xvfb_stop.
trap finish EXIT
trap 'on_error $LINENO "$BASH_COMMAND"' ERR
trap 'exit 143' TERM
trap 'exit 130' INT
[[ $xvfb_ready == yes ]]

start_group watchdog_pid bash -c "sleep $overall_limit_s; kill -TERM $$" </dev/null >/dev/null 2>&1
load_layout "$layout_tool"

# start_the_day: starts the program and its fold watcher, and makes the
# checks of the window as it starts, the click on the hidden panel button
# among them.
start_the_day() {
  rm -f "$scratch/folded_after_ms"
  started_ms=$(date +%s%3N)
  start_program_window
  read_client_geometry
  start_group watcher_pid bash "$here/lib/fold_watch.sh" "$window" "$client_height" \
    "$started_ms" "$scratch/folded_after_ms" </dev/null
  check_window_at_start
  check_first_number
}

# Those checks tell what they should only if the program handled them before
# its fold, which comes ten seconds after launch at the earliest. On a machine
# so busy that they took longer, the program is started again, and only the
# attempt that kept to the time is reported.
for ((attempt = 1; ; attempt++)); do
  report_hold
  start_the_day
  echo "# attempt $attempt: the first steps were handled $first_steps_handled_ms ms after launch"
  if ((first_steps_handled_ms < layout_fold_delay_ms)); then
    report_release
    break
  fi
  if ((attempt == start_attempts)); then
    report_release
    fail "start: the first steps handled before the fold" \
      "they took $first_steps_handled_ms ms on attempt $attempt of $start_attempts"
    break
  fi
  report_drop
  echo "# the fold may have come first: starting the program again"
  stop_groups "$program_pid" "$watcher_pid"
done
check_cells_after_255
check_indicator
check_commits
check_cells_and_copies
check_tab_order
check_key_filters
check_platform_pastes
check_invisible_pastes
check_short_texts
check_fold_and_panel_button
check_closing
day_over=yes
