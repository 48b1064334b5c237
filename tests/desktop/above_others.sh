#!/usr/bin/env bash
# Kept above other windows through the window manager, as the desktop's
# window menu does it ("Always on top" in Openbox): with the state set, the
# window stays over another program's window raised and activated over it;
# without it, that window covers it. Read from the window manager's stacking
# order (_NET_CLIENT_LIST_STACKING, bottom first).
#
# Usage: above_others.sh PROGRAM
# Prints one line per check and "N passed, M failed"; fails on any failure.
# shellcheck disable=SC2154 # globals that the sourced helpers set
set -Eeuo pipefail

program=$1
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)

source "$root/scripts/lib/xvfb.sh"
source "$here/lib/desktop_test.sh"

require_tools Xvfb openbox xdotool xprop wmctrl xmessage setsid

scratch=$(mktemp -d)
xvfb_start 1280x1024x24
trap 'end_desktop_test $? xvfb_stop' EXIT
trap 'exit 143' TERM
# Past this the script stops itself and still cleans up (ctest's own timeout
# would kill it without cleanup).
start_group watchdog_pid bash -c "sleep 80; kill -TERM $$" </dev/null >/dev/null 2>&1

start_program_window || exit 1
byteloom_window=$window

# The other program's window, over the same place.
start_group other_pid xmessage -geometry 600x400+0+0 -name other -title "Other window" \
  "another program" >"$scratch/other.log" 2>&1
if ! find_window "$other_pid" '^Other window$'; then
  fail "start" "the other window did not appear"
  exit 1
fi
other_window=$window

# The client windows from the bottom of the stack up, in decimal as xdotool gives them.
stacking() {
  local ids
  ids=$(xprop -root _NET_CLIENT_LIST_STACKING) || return 1
  ids=${ids#*# }
  local id
  for id in ${ids//,/ }; do printf ' %d ' "$id"; done
}

# is_above FIRST SECOND: whether window FIRST stands above window SECOND.
is_above() {
  [[ $(stacking) == *" $2 "*" $1 "* ]]
}

other_is_active() {
  [[ $(xdotool getactivewindow 2>/dev/null) == "$other_window" ]]
}

# raise_other: activates the other window, which Openbox raises as it focuses it.
raise_other() {
  wmctrl -i -a "$other_window"
  wait_until 200 other_is_active
}

has_above_state() {
  [[ $(xprop -id "$byteloom_window" _NET_WM_STATE) == *_NET_WM_STATE_ABOVE* ]]
}

# Without the state, the window raised last covers Byteloom.
if raise_other && wait_until 200 is_above "$other_window" "$byteloom_window"; then
  pass "without the state, the other window raised covers Byteloom"
else
  fail "without the state, the other window raised covers Byteloom" "stacking $(stacking)"
fi

wmctrl -i -r "$byteloom_window" -b add,above
if wait_until 200 has_above_state; then
  pass "the window manager keeps Byteloom above others"
else
  fail "the window manager keeps Byteloom above others" \
    "$(xprop -id "$byteloom_window" _NET_WM_STATE)"
fi
if wait_until 200 is_above "$byteloom_window" "$other_window"; then
  pass "with the state set, Byteloom comes above the other window"
else
  fail "with the state set, Byteloom comes above the other window" "stacking $(stacking)"
fi

# Raised and activated again, the other window stays below.
raise_other || fail "the other window takes the focus" "active $(xdotool getactivewindow)"
if is_above "$byteloom_window" "$other_window"; then
  pass "the other window raised again stays below Byteloom"
else
  fail "the other window raised again stays below Byteloom" "stacking $(stacking)"
fi
if is_running "$program_pid"; then
  pass "Byteloom runs on above others"
else
  fail "Byteloom runs on above others" "it has ended"
fi
