#!/usr/bin/env bash
# Where the window opens and what folding changes, on a real X server under a
# real window manager, on screens where the window's place from the layout
# would leave part of it off the screen, and at fractional scales.
#
# Usage: placement.sh PROGRAM LAYOUT_POINTS CASE
#   small-screen   an 800x600 screen: the whole frame moved just onto it
#   scale-2        a 1280x1024 screen at QT_SCALE_FACTOR=2: likewise
#   fold-scale-1.5 a 1280x1024 screen at QT_SCALE_FACTOR=1.5: the fold and
#                  the panel button change the height only
# Prints one line per check and "N passed, M failed"; fails on any failure.
# shellcheck disable=SC2154 # globals that the sourced helpers set
set -Eeuo pipefail

program=$1
layout_tool=$2
case_name=$3
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)

source "$root/scripts/lib/xvfb.sh"
source "$here/lib/report.sh"
source "$here/lib/wait_until.sh"
source "$here/lib/processes.sh"
source "$here/lib/window_driver.sh"

case $case_name in
  small-screen) screen_width=800 screen_height=600 scale=1 ;;
  scale-2) screen_width=1280 screen_height=1024 scale=2 ;;
  fold-scale-1.5) screen_width=1280 screen_height=1024 scale=1.5 ;;
  *) echo "usage: $0 PROGRAM LAYOUT_POINTS small-screen|scale-2|fold-scale-1.5" >&2; exit 2 ;;
esac

scratch=$(mktemp -d)
finish() {
  local status=$?
  set +e
  stop_groups
  xvfb_stop
  if ((report_failed > 0 || status != 0)) && [[ -s $scratch/program.log ]]; then
    echo "--- the program's output:"
    cat "$scratch/program.log"
  fi
  rm -rf "$scratch"
  ((status == 0)) || fail "the whole case" "stopped early (exit status $status)"
  report_tally
  ((report_failed == 0 && status == 0)) || exit 1
}
xvfb_start "${screen_width}x${screen_height}x24"
trap finish EXIT
load_layout "$layout_tool"

# native PIXELS: logical pixels at the scale, rounded as the toolkit rounds sizes.
native() { awk -v v="$1" -v s="$scale" 'BEGIN { printf "%d", v * s + 0.5 }'; }

mkdir -m 700 "$scratch/runtime"
start_group program_pid env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale" \
  XDG_RUNTIME_DIR="$scratch/runtime" ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}" \
  "$program" >"$scratch/program.log" 2>&1
if ! find_window "$program_pid" '^Byteloom$'; then
  fail "start" "waited 30 s; no window titled Byteloom appeared"
  exit 1
fi

# read_window: reads the frame and the client area; false while the window
# manager has not framed the window yet.
read_window() {
  read_frame_extents && read_client_geometry
}

# Sets frame_box and frame_on_screen / frame_moved_least (yes or no): whether
# the whole frame lies on the screen, and whether it moved no further than
# needed: along each axis it stays at the layout's place or touches the
# screen's far edge (within the toolkit's rounding at fractional scales).
judge_frame() {
  local left=$((client_x - frame_left)) top=$((client_y - frame_top))
  local right=$((client_x + client_width + frame_right))
  local bottom=$((client_y + client_height + frame_bottom))
  local slack wanted_left wanted_top
  slack=$(native 1)
  wanted_left=$(native "$layout_left")
  wanted_top=$(native "$layout_top")
  frame_box="($left,$top)-($right,$bottom)"
  frame_wanted="$wanted_left,$wanted_top"
  frame_on_screen=no frame_moved_least=no
  ((left >= 0 && top >= 0 && right <= screen_width && bottom <= screen_height)) &&
    frame_on_screen=yes
  if ((left == wanted_left || (left < wanted_left && right >= screen_width - slack))) &&
    ((top == wanted_top || (top < wanted_top && bottom >= screen_height - slack))); then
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
    $frame_on_screen == yes && $frame_moved_least == yes ]]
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
  if [[ $frame_on_screen == yes ]]; then
    pass "at start: the frame $frame_box lies on the ${screen_width}x${screen_height} screen"
  else
    fail "at start: the frame lies on the ${screen_width}x${screen_height} screen" "it spans $frame_box"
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
