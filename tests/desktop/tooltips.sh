#!/usr/bin/env bash
# Hover help on a real X server under a real window manager: resting the
# pointer on each field, copy button, cell, the indicator and the panel
# button shows a tooltip window of the program, each with a text of its own
# (told apart by its picture) in lines no wider than a third of the screen,
# and moving the pointer away hides it again.
# The panel button shows once the panel has folded away, ten seconds in.
#
# Usage: tooltips.sh PROGRAM LAYOUT_POINTS
# Prints one line per check and "N passed, M failed"; fails on any failure.
# shellcheck disable=SC2154 # globals that the sourced helpers set
set -Eeuo pipefail

program=$1
layout_tool=$2
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)

source "$root/scripts/lib/xvfb.sh"
source "$here/lib/desktop_test.sh"

require_tools Xvfb openbox xdotool xwininfo xprop import setsid

readonly hovered=(edtDec edtHex edtHexLittleEndian btnCopyHexAll btnCopyHexSel btnCopyHexLEAll
  btnCopyHexLESel lblC1 lblC2 lblC3 lblC4 lblC5 lblC6 lblC7 lblC8 lblDirIcon)
# A caption without hover help, where the pointer rests between two controls.
readonly resting_place=lblDec

scratch=$(mktemp -d)
readonly screen_width=1280
xvfb_start ${screen_width}x1024x24
trap 'end_desktop_test $? xvfb_stop' EXIT
trap 'exit 143' TERM
# Past this the script stops itself and still cleans up (ctest's own timeout
# would kill it without cleanup).
start_group watchdog_pid bash -c "sleep 130; kill -TERM $$" </dev/null >/dev/null 2>&1
load_layout "$layout_tool"

start_program_window LANGUAGE= LC_ALL= LANG=en_US.UTF-8 || exit 1

# Sets tooltip to the program's visible tooltip window, if one is shown.
tooltip_shown() {
  local id type
  tooltip=""
  for id in $(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null); do
    type=$(xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null) || continue
    if [[ $type == *_NET_WM_WINDOW_TYPE_TOOLTIP* ]]; then
      tooltip=$id
      return 0
    fi
  done
  return 1
}
no_tooltip_shown() { ! tooltip_shown; }

# Sets digest to a digest of the shown tooltip's pixels and width to its
# width. The tooltip may hide between being found and being read (the
# panel's fold moves the window), and import then fails or waits on the
# server: bounded, and asked again.
tooltip_read() {
  local picture size
  tooltip_shown &&
    picture=$(timeout 5 import -silent -window "$tooltip" -format '%#' info: 2>/dev/null) &&
    size=$(xwininfo -id "$tooltip" 2>/dev/null | awk '/^ *Width:/ {print $2}') &&
    [[ -n $picture && -n $size ]] && digest=$picture width=$size
}

declare -A seen_by  # picture digest -> the control whose tooltip showed it
# hover NAME X Y: rests the pointer on a control (client coordinates) and checks its tooltip.
hover() {
  local name=$1 tries
  digest="" width=""
  for ((tries = 0; tries < 3; tries++)); do
    centre_of "$resting_place"
    move_pointer_to "$point_x" "$point_y"
    if ! wait_until 100 no_tooltip_shown; then
      fail "$name: the previous tooltip hides away from it" "still shown after 5 s"
      return
    fi
    move_pointer_to "$2" "$3"
    wait_until 100 tooltip_shown || continue
    # Qt may still be growing the tooltip to its text: read it once steady.
    sleep 0.3
    tooltip_read && break
  done
  if [[ -z $digest ]]; then
    fail "$name: a tooltip shows on hover" "none to be read in 3 tries"
    return
  fi
  pass "$name: a tooltip shows on hover"
  if ((width <= screen_width / 3)); then
    pass "$name: its tooltip is at most a third of the screen wide"
  else
    fail "$name: its tooltip is at most a third of the screen wide" "$width px of $screen_width"
  fi
  if [[ -n ${seen_by[$digest]:-} ]]; then
    fail "$name: its tooltip is its own" "the same picture as ${seen_by[$digest]}'s"
  else
    seen_by[$digest]=$name
    pass "$name: its tooltip is its own"
  fi
}

# The indicator shows its arrow, and so takes the pointer, once a field is typed in.
type_text 7
for name in "${hovered[@]}"; do
  case $name in
    lblC*) cell_point "$name" upper ;;  # the strip that shows above or below the field
    # The arrow, fitted to its ink, starts at the indicator's corner.
    lblDirIcon) point_x=$((comp_left[$name] + 5)) point_y=$((comp_top[$name] + 10)) ;;
    *) centre_of "$name" ;;
  esac
  hover "$name" "$point_x" "$point_y"
done

# The panel button appears when the panel folds, ten seconds after start.
if wait_until 400 client_height_is "$layout_folded_height"; then
  centre_of btnAbout
  hover btnAbout "$point_x" "$point_y"
else
  fail "btnAbout: shows once the panel folds" "the window never took its folded height"
fi
