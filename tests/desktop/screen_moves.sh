#!/usr/bin/env bash
# The window moved between two monitors of different scales on a real X
# server: Xorg's dummy driver with two outputs side by side, the left one at
# a device pixel ratio of 1 and the right one at 2 (QT_SCREEN_SCALE_FACTORS).
# On each monitor the client area is the layout's size times that monitor's
# ratio and the text looks as it does on a screen of that scale alone (crisp
# at 1, antialiased with dark strokes at 2); and the same again after moving
# back. The hexadecimal fields show the value converted before the moves.
#
# Usage: screen_moves.sh PROGRAM LAYOUT_POINTS
# Prints one line per check and "N passed, M failed"; fails on any failure.
# Needs root, for Xorg; exits with 77 (skipped) otherwise.
set -euo pipefail

program=$1
layout_tool=$2
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
source "$root/scripts/lib/xvfb.sh"
source "$here/lib/desktop_test.sh"
source "$here/lib/window_shots.sh"
source "$here/lib/two_monitors.sh"

require_tools Xorg xrandr openbox xdotool xwininfo import convert identify
if [[ $(id -u) -ne 0 ]]; then
  echo "skipped: Xorg with the dummy driver needs root"
  exit 77
fi

scratch=$(mktemp -d)
two_monitors_start "$scratch/server" 1920x1080
trap 'end_desktop_test $? xvfb_stop' EXIT
trap 'exit 143' TERM
load_layout "$layout_tool"

start_program_window QT_SCREEN_SCALE_FACTORS="DUMMY0=1;DUMMY1=2" || exit 1
xdotool type --delay 20 "255"
xdotool key Return
if ! wait_until 100 _shot_conversion_drawn; then
  fail "Enter converts 255" "waited 5 s; the hexadecimal fields are still blank"
  exit 1
fi

# The window's client area in device pixels, as the X server has it.
client_size() {
  xwininfo -id "$window" | awk '/  Width:/ { w = $2 } /  Height:/ { h = $2 } END { print w "x" h }'
}
_client_size_is() { [[ $(client_size) == "$1" ]]; }

# The contact panel folds away once, ten seconds after the start; unfolded
# again, it stays, and each shot below shows the whole window.
if ! wait_until 600 _client_size_is "${layout_client_width}x${layout_folded_height}"; then
  fail "the panel folds" "the client area is still $(client_size) after 30 s"
  exit 1
fi
xdotool key alt+p
if ! wait_until 200 _client_size_is "${layout_client_width}x${layout_unfolded_height}"; then
  fail "Alt+P unfolds the panel" "the client area is $(client_size)"
  exit 1
fi

# look_on_monitor NAME SCALE X: moves the window to X on the desktop (inside
# the monitor of device pixel ratio SCALE), waits for its client area to take
# that monitor's size, then checks its look in shot NAME.
look_on_monitor() {
  shot_scale=$2
  local wanted
  wanted="$(_shot_px "$layout_client_width")x$(_shot_px "$layout_unfolded_height")"
  xdotool windowmove --sync "$window" "$3" 100
  if ! wait_until 200 _client_size_is "$wanted"; then
    fail "$1: the client area takes the monitor's scale" "$(client_size), $wanted wanted"
    return
  fi
  if ! wait_until 100 _shot_conversion_drawn; then
    fail "$1: the converted value shows" "the hexadecimal fields are blank"
    return
  fi
  import -window "$window" "$scratch/$1.png"
  check_shot_look "$1" "$1" "$layout_unfolded_height"
}

look_on_monitor "on the left monitor, at 1" 1 200
look_on_monitor "moved to the right monitor, at 2" 2 2200
look_on_monitor "moved back to the left monitor, at 1" 1 200
