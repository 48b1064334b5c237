#!/usr/bin/env bash
# Where the window opens and what folding changes, on a real X server under a
# real window manager, on screens where the window's place from the layout
# would leave part of it off the screen, and at fractional scales.
#
# Usage: placement.sh PROGRAM LAYOUT_POINTS CASE [DOCK_WINDOW]
#   small-screen   an 800x600 screen: the whole frame moved just onto it
#   scale-2        a 1280x1024 screen at QT_SCALE_FACTOR=2: likewise
#   fold-scale-1.5 a 1280x1024 screen at QT_SCALE_FACTOR=1.5: the fold and
#                  the panel button change the height only
#   scale-2.5, scale-3 a 1920x1080 screen at QT_SCALE_FACTOR=2.5 or 3, where
#                  the title bar must be counted and the side edges round to
#                  nothing: the whole frame moved just onto it
#   scale-3-qhd    a 2560x1440 screen at QT_SCALE_FACTOR=3: likewise
#   scale-1.5-hd   a 1366x768 screen at QT_SCALE_FACTOR=1.5: likewise
#   dock-right     a 1280x1024 screen with a 500 px dock along its right edge
#                  (DOCK_WINDOW makes it), over the window's place: the whole
#                  frame moved just clear of the dock
#   dock-top       likewise with a 400 px dock along the top edge
# Prints one line per check and "N passed, M failed"; fails on any failure.
# shellcheck disable=SC2154 # globals that the sourced helpers set
set -Eeuo pipefail

program=$1
layout_tool=$2
case_name=$3
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)

source "$root/scripts/lib/xvfb.sh"
source "$here/lib/desktop_test.sh"

dock_side="" dock_size=0
case $case_name in
  small-screen) screen_width=800 screen_height=600 scale=1 ;;
  scale-2) screen_width=1280 screen_height=1024 scale=2 ;;
  fold-scale-1.5) screen_width=1280 screen_height=1024 scale=1.5 ;;
  scale-2.5) screen_width=1920 screen_height=1080 scale=2.5 ;;
  scale-3) screen_width=1920 screen_height=1080 scale=3 ;;
  scale-3-qhd) screen_width=2560 screen_height=1440 scale=3 ;;
  scale-1.5-hd) screen_width=1366 screen_height=768 scale=1.5 ;;
  dock-right) screen_width=1280 screen_height=1024 scale=1 dock_side=right dock_size=500 ;;
  dock-top) screen_width=1280 screen_height=1024 scale=1 dock_side=top dock_size=400 ;;
  *)
    echo "usage: $0 PROGRAM LAYOUT_POINTS" \
      "small-screen|scale-2|fold-scale-1.5|scale-2.5|scale-3|scale-3-qhd|scale-1.5-hd|dock-right|dock-top" \
      "[DOCK_WINDOW]" >&2
    exit 2
    ;;
esac
dock_tool=${4:-}
if [[ -n $dock_side && ! -x $dock_tool ]]; then
  echo "placement.sh: $case_name needs the dock_window program" >&2
  exit 2
fi
# The area the frame must lie in: the screen less what a dock reserves.
area_left=0 area_top=0 area_right=$screen_width area_bottom=$screen_height
case $dock_side in
  right) area_right=$((screen_width - dock_size)) ;;
  top) area_top=$dock_size ;;
esac

scratch=$(mktemp -d)
xvfb_start "${screen_width}x${screen_height}x24"
trap 'end_desktop_test $? xvfb_stop' EXIT
load_layout "$layout_tool"

# native PIXELS: logical pixels at the scale, rounded as the toolkit rounds sizes.
native() { awk -v v="$1" -v s="$scale" 'BEGIN { printf "%d", v * s + 0.5 }'; }

# The window manager has taken the dock's strip out of the work area.
work_area_is_reserved() {
  [[ $(xprop -root _NET_WORKAREA) == *"= $area_left, $area_top, $((area_right - area_left)), $((area_bottom - area_top))"* ]]
}
if [[ -n $dock_side ]]; then
  start_group dock_pid "$dock_tool" "$dock_side" "$dock_size"
  if ! wait_until 200 work_area_is_reserved; then
    fail "dock" "the work area never left out the dock: $(xprop -root _NET_WORKAREA)"
    exit 1
  fi
  pass "the dock reserves its strip: $(xprop -root _NET_WORKAREA)"
fi

start_program_window QT_SCALE_FACTOR="$scale" || exit 1

# read_window: reads the frame and the client area; false while the window
# manager has not framed the window yet.
read_window() {
  read_frame_extents && read_client_geometry
}

# moved_just_enough START END WANTED AREA_START AREA_END SLACK: along one axis,
# the frame stays at its wanted place, or has moved back just far enough for
# its end to reach the area's end, or forward just far enough for its start to
# leave what lies before the area.
moved_just_enough() {
  local start=$1 end=$2 wanted=$3 area_start=$4 area_end=$5 slack=$6
  ((start == wanted)) && return 0
  ((start < wanted && end >= area_end - slack)) && return 0
  ((start > wanted && start <= area_start + slack))
}

# Sets frame_box, frame_wanted, and frame_in_area / frame_moved_least (yes or
# no): whether the whole frame lies in the area (the screen less any dock),
# and whether it moved no further than needed (within the toolkit's rounding
# at fractional scales).
judge_frame() {
  local left=$((client_x - frame_left)) top=$((client_y - frame_top))
  local right=$((client_x + client_width + frame_right))
  local bottom=$((client_y + client_height + frame_bottom))
  local slack wanted_left wanted_top
  slack=$(native 1)
  # Above a scale of 2 a frame edge of one device pixel rounds to no logical
  # pixel; the program counts each such edge as a whole one, so the frame may
  # stop a logical pixel further in on either side.
  awk -v s="$scale" 'BEGIN { exit !(s > 2) }' && slack=$(native 2)
  wanted_left=$(native "$layout_left")
  wanted_top=$(native "$layout_top")
  frame_box="($left,$top)-($right,$bottom)"
  frame_wanted="$wanted_left,$wanted_top"
  frame_in_area=no frame_moved_least=no
  ((left >= area_left && top >= area_top && right <= area_right && bottom <= area_bottom)) &&
    frame_in_area=yes
  if moved_just_enough "$left" "$right" "$wanted_left" "$area_left" "$area_right" "$slack" &&
    moved_just_enough "$top" "$bottom" "$wanted_top" "$area_top" "$area_bottom" "$slack"; then
    frame_moved_least=yes
  fi
  return 0
}

# The program places the window once more when the window manager has framed
# it, so the first frame seen may not be the last: wait for the place wanted.
_placed_as_wanted() {
  read_window || return 1
  judge_frame
  [[ $client_width,$client_height == "$(native "$layout_client_width"),$(native "$layout_client_height")" &&
    $frame_in_area == yes && $frame_moved_least == yes ]]
}

check_placement() {
  if ! wait_until 200 _placed_as_wanted; then
    if ! read_window; then
      fail "start" "waited 10 s; the window manager never framed the window"
      return
    fi
    judge_frame
  fi
  expect_equal "client area at scale $scale" \
    "$(native "$layout_client_width")x$(native "$layout_client_height")" \
    "${client_width}x${client_height}"
  local area="($area_left,$area_top)-($area_right,$area_bottom) of the ${screen_width}x${screen_height} screen"
  if [[ $frame_in_area == yes ]]; then
    pass "at start: the frame $frame_box lies in $area"
  else
    fail "at start: the frame lies in $area" "it spans $frame_box"
  fi
  if [[ $frame_moved_least == yes ]]; then
    pass "at start: moved no further than needed"
  else
    fail "at start: moved no further than needed" "frame $frame_box, wanted at $frame_wanted"
  fi
}

click_about() {
  local x y
  x=$(native $((comp_left[btnAbout] + comp_width[btnAbout] / 2)))
  y=$(native $((comp_top[btnAbout] + comp_height[btnAbout] / 2)))
  click_at "$x" "$y"
}

# window_is HEIGHT CORNER WIDTH: whether the client area has that height, its
# corner and its width.
window_is() {
  read_window && [[ $client_height == "$1" && $client_x,$client_y == "$2" && $client_width == "$3" ]]
}

# expect_height_only NAME HEIGHT: waits for the client height and checks that
# nothing else of the window changed.
expect_height_only() {
  local corner="$client_x,$client_y" width=$client_width height
  height=$(native "$2")
  wait_until 400 window_is "$height" "$corner" "$width" || true
  expect_equal "$1: client height $height" "$height" "$client_height"
  expect_equal "$1: client width stays" "$width" "$client_width"
  expect_equal "$1: client corner stays" "$corner" "$client_x,$client_y"
}

check_placement
if [[ $case_name == fold-scale-1.5 ]]; then
  # The timer folds the panel ten seconds after start.
  expect_height_only "fold" "$layout_folded_height"
  click_about
  expect_height_only "unfold" "$layout_unfolded_height"
  click_about
  expect_height_only "fold again" "$layout_folded_height"
fi
