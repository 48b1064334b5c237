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
source "$here/../../scripts/lib/wait_until.sh"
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
find_window "$program_pid" '^Byteloom$'

# The frame known and the window at rest (the program places it once more
# when the window manager has framed it).
_last_place=""
_window_at_rest() {
  read_frame_extents || return 1
  read_client_geometry
  local place="$client_x,$client_y,$client_width,$client_height,$frame_left,$frame_top"
  [[ $place == "$_last_place" ]] && return 0
  _last_place=$place
  return 1
}
window_at_rest() {
  _last_place=""
  wait_until 100 _window_at_rest && sleep 0.3 && wait_until 100 _window_at_rest
}

# Checks that the whole frame lies on the screen and has moved no further than
# needed: along each axis it stays at the layout's place or touches the
# screen's far edge (within the toolkit's rounding at fractional scales).
check_frame_on_screen() {
  local left=$((client_x - frame_left)) top=$((client_y - frame_top))
  local right=$((client_x + client_width + frame_right))
  local bottom=$((client_y + client_height + frame_bottom))
  if ((left >= 0 && top >= 0 && right <= screen_width && bottom <= screen_height)); then
    pass "$1: the frame ($left,$top)-($right,$bottom) lies on the ${screen_width}x${screen_height} screen"
  else
    fail "$1: the frame lies on the ${screen_width}x${screen_height} screen" \
      "it spans ($left,$top)-($right,$bottom)"
  fi
  local slack
  slack=$(native 1)
  local wanted_left wanted_top
  wanted_left=$(native "$layout_left")
  wanted_top=$(native "$layout_top")
  if ((left == wanted_left || (left < wanted_left && right >= screen_width - slack))) &&
    ((top == wanted_top || (top < wanted_top && bottom >= screen_height - slack))); then
    pass "$1: moved no further than needed"
  else
    fail "$1: moved no further than needed" \
      "frame at $left,$top, wanted $wanted_left,$wanted_top, far edges $right,$bottom"
  fi
}

check_placement() {
  if ! window_at_rest; then
    fail "start" "the window did not come to rest with a frame"
    return
  fi
  expect_equal "client area at scale $scale" \
    "$(native "$layout_client_width")x$(native "$layout_client_height")" \
    "${client_width}x${client_height}"
  check_frame_on_screen "at start"
}

click_about() {
  local x y
  x=$(native $((comp_left[btnAbout] + comp_width[btnAbout] / 2)))
  y=$(native $((comp_top[btnAbout] + comp_height[btnAbout] / 2)))
  click_at "$x" "$y"
}

# expect_height_only NAME HEIGHT: waits for the client height and checks that
# nothing else of the window changed.
expect_height_only() {
  local before="$client_x,$client_y $client_width"
  if wait_until 400 client_height_is "$(native "$2")"; then
    pass "$1: client height $(native "$2")"
  else
    fail "$1: client height $(native "$2")" "height $client_height"
  fi
  window_at_rest || true
  expect_equal "$1: client width stays" "${before#* }" "$client_width"
  expect_equal "$1: client corner stays" "${before% *}" "$client_x,$client_y"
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
