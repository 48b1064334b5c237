#!/usr/bin/env bash
# Takes the README's screenshots on a private X server: the window as it opens,
# after a converted value and the contact panel's fold, and unfolded again by
# the panel button; then as it opens under a dark desktop theme and on a screen
# at twice the density. Each shows the line under the field that has the focus:
# the decimal field at start, the big-endian field after a cell's click.
# Usage: screenshots.sh [path/to/byteloom path/to/layout_points]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/lib/xvfb.sh"
source "$root/scripts/lib/layout_table.sh"
source "$root/scripts/lib/wait_until.sh"

binary=${1:-}
layout_points=${2:-}
if [[ -z $binary ]]; then
  cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBYTELOOM_BENCHMARKS=OFF >/dev/null
  cmake --build "$root/build" --target byteloom layout_points
  binary=$root/build/src/program/byteloom
  layout_points=$root/build/tests/desktop/layout_points
fi
out=$root/docs

load_layout "$layout_points"
# Client coordinates, a box's middle column and the row above its middle:
# the last big-endian cell's strip above edtHex, and the panel button.
readonly CELL_X=$((comp_left[lblC4] + comp_width[lblC4] / 2))
readonly CELL_Y=$((comp_top[lblC4] + (comp_top[edtHex] - comp_top[lblC4] - 1) / 2))
readonly ABOUT_X=$((comp_left[btnAbout] + comp_width[btnAbout] / 2))
readonly ABOUT_Y=$((comp_top[btnAbout] + (comp_height[btnAbout] - 1) / 2))

# "x y width height" of a window's client area on the screen.
client_geometry() {
  xwininfo -id "$1" | awk -F: '
    /Absolute upper-left X/ {x=$2} /Absolute upper-left Y/ {y=$2}
    /^ *Width/ {w=$2} /^ *Height/ {h=$2}
    END {print x+0, y+0, w+0, h+0}'
}

# The window manager's frame around a client: its ancestor just below the root.
frame_of() {
  local window=$1 parent root
  root=$(xwininfo -root | awk '/Window id:/ {print $4}')
  while :; do
    parent=$(xwininfo -children -id "$window" | awk '/Parent window id:/ {print $4}')
    [[ $((parent)) -eq $((root)) ]] && break
    window=$parent
  done
  echo "$window"
}

client_height() { client_geometry "$1" | awk '{print $4}'; }

has_client_height() { [[ $(client_height "$1") -eq $2 ]]; }

# wait_for_client_height WINDOW HEIGHT SECONDS
wait_for_client_height() {
  if ! wait_until $(($3 * 20)) has_client_height "$1" "$2"; then
    echo "screenshots.sh: the window never reached client height $2" >&2
    return 1
  fi
}

# click_client WINDOW X Y [SCALE]: X and Y in the window's own pixels, times
# the screen's scale factor.
click_client() {
  local window=$1 x=$2 y=$3 scale=${4:-1} left top
  read -r left top _ < <(client_geometry "$window")
  xdotool mousemove --sync $((left + x * scale)) $((top + y * scale)) click 1
}

# Selecting the group again restarts the caret's blink, so every shot finds
# the caret in the same phase and an unchanged window gives an unchanged file.
reselect_group() {
  click_client "$1" "$CELL_X" "$CELL_Y" "${2:-1}"
}

shoot() {
  local frame=$1 name=$2
  sleep 0.3  # let the last repaint reach the server; the caret is still on
  import -window "$frame" "$out/$name"
  # No time stamps, so that an unchanged picture is an unchanged file.
  convert "$out/$name" -strip -define png:exclude-chunks=date,time "$out/$name"
  echo "wrote docs/$name ($(identify -format '%wx%h' "$out/$name"))"
}

# start_window [VARIABLE=VALUE...]: starts the program with these in its
# environment; sets program_pid, window and frame.
start_window() {
  env "$@" "$binary" &
  program_pid=$!
  xvfb_stop_on_exit "$program_pid"
  window=$(xdotool search --sync --onlyvisible --pid "$program_pid" --name '^Byteloom$' | head -n 1)
  frame=$(frame_of "$window")
  xdotool windowactivate --sync "$window" windowfocus --sync "$window"
}

stop_window() {
  kill "$program_pid"
  wait "$program_pid" || true
}

# The focus starts in the decimal field: convert 255, then select a group.
convert_255() {
  xdotool type --delay 20 "255"
  xdotool key Return
  reselect_group "$window" "${1:-1}"
}

# Room for the window at scale 2, whose place on the screen doubles too.
xvfb_start 2560x2048x24
# A private runtime folder where there is none, removed with the server's.
if [[ -z ${XDG_RUNTIME_DIR:-} ]]; then
  export XDG_RUNTIME_DIR=$owned_scratch/runtime
  mkdir -m 0700 "$XDG_RUNTIME_DIR"
fi
mkdir -p "$out"

start_window
shoot "$frame" screenshot-opening.png
convert_255

wait_for_client_height "$window" "$layout_folded_height" 15
reselect_group "$window"
shoot "$frame" screenshot-folded.png

click_client "$window" "$ABOUT_X" "$ABOUT_Y"
wait_for_client_height "$window" "$layout_unfolded_height" 3
reselect_group "$window"
xdotool mousemove --sync 0 0  # no hover highlight on the button
shoot "$frame" screenshot-unfolded.png
stop_window

# The contact panel is still shown at start, so the web address is in both.
start_window QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
convert_255
shoot "$frame" screenshot-dark.png
stop_window

start_window QT_SCALE_FACTOR=2
convert_255 2
shoot "$frame" screenshot-scale2.png
