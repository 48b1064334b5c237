#!/usr/bin/env bash
# Clicks that the window manager holds, on a real X server: openbox passes a
# click on a window on only once it has run its own bindings for it, and a
# busy machine may keep it from running for a while. Here openbox is stopped
# for half a second at each click; the keys sent right after the click must
# still reach the field that the click chose, not the one that had the focus.
#
# Usage: held_clicks.sh PROGRAM LAYOUT_POINTS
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

require_tools Xvfb openbox xdotool xclip setsid

readonly held_s=0.5

scratch=$(mktemp -d)
xvfb_start
# A stopped window manager would not end when the display is stopped.
trap 'kill -CONT "$xvfb_window_manager_pid" 2>/dev/null; end_desktop_test $? xvfb_stop' EXIT
load_layout "$layout_tool"

start_program_window

# Stops the window manager now and lets it go on after a while.
hold_window_manager() {
  local release_pid
  kill -STOP "$xvfb_window_manager_pid"
  start_group release_pid bash -c "sleep $held_s; kill -CONT $xvfb_window_manager_pid" \
    </dev/null >/dev/null 2>&1
}

# Rows: type FIELD TEXT EXPECTED: a click in FIELD, TEXT typed and Enter at
# once, then the field's text copied with Ctrl+Insert (all of it is selected
# after Enter). Rows: cell click|double CELL STRIP EXPECTED: a click or a double
# click on a cell, then its field's selection copied with Ctrl+Insert.
# The focus is in edtDec at start, and each row's click moves it.
while read -r -u 3 kind a b c expected; do
  [[ -n $kind ]] || continue
  hold_window_manager
  case $kind in
    type)
      click "$a"
      type_text "$b"
      press Return
      name="a click in $a, then '$b' and Enter"
      ;;
    cell)
      click_cell "$b" "$a" "$c"
      name="a ${a/double/double click} on $b ($c strip), then Ctrl+Insert"
      ;;
  esac
  copy_with press ctrl+Insert
  expect_equal "held for ${held_s} s: $name copies $expected" "$expected" "$copied"
done 3<<'ROWS'
type edtHex             ff                _     00000000000000ff
type edtHexLittleEndian F                 _     F000000000000000
type edtDec             81985529216486895 _     81985529216486895
cell click              lblC2             lower 4567
cell double             lblC3             upper 89ABCDEF
type edtHexLittleEndian ab                _     ab00000000000000
ROWS
