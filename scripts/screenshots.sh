#!/usr/bin/env bash
# Takes the README's screenshots on a private X server: the window as it opens
# (with a converted value), after the contact panel folds away, and unfolded
# again by the panel button. Usage: screenshots.sh [path/to/byteloom]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/lib/xvfb.sh"

binary=${1:-}
if [[ -z $binary ]]; then
  bash "$root/scripts/build.sh" "$root/build" -DBYTELOOM_TESTS=OFF -DBYTELOOM_BENCHMARKS=OFF
  binary=$root/build/src/program/byteloom
fi
out=$root/docs

readonly FOLDED_CLIENT_HEIGHT=137
readonly UNFOLDED_CLIENT_HEIGHT=217
# Client coordinates: the centre of the lower blue cell's strip above edtHex,
# and the centre of the panel button (240..281 x 112..133).
readonly CELL_X=219 CELL_Y=35
readonly ABOUT_X=260 ABOUT_Y=122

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

wait_for_client_height() {
  local window=$1 height=$2 tenths=$3
  until [[ $(client_height "$window") -eq $height ]]; do
    if ((tenths-- <= 0)); then
      echo "screenshots.sh: the window never reached client height $height" >&2
      return 1
    fi
    sleep 0.1
  done
}

click_client() {
  local window=$1 x=$2 y=$3 left top
  read -r left top _ < <(client_geometry "$window")
  xdotool mousemove --sync $((left + x)) $((top + y)) click 1
}

# Selecting the group again restarts the caret's blink, so every shot finds
# the caret in the same phase and an unchanged window gives an unchanged file.
reselect_group() {
  click_client "$1" "$CELL_X" "$CELL_Y"
}

shoot() {
  local frame=$1 name=$2
  sleep 0.3  # let the last repaint reach the server; the caret is still on
  import -window "$frame" "$out/$name"
  # No time stamps, so that an unchanged picture is an unchanged file.
  convert "$out/$name" -strip -define png:exclude-chunks=date,time "$out/$name"
  echo "wrote docs/$name ($(identify -format '%wx%h' "$out/$name"))"
}

xvfb_start
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
mkdir -p "$out"

"$binary" &
xvfb_stop_on_exit $!
window=$(xdotool search --sync --onlyvisible --name '^Byteloom$' | head -n 1)
frame=$(frame_of "$window")
xdotool windowactivate --sync "$window" windowfocus --sync "$window"

# The focus starts in the decimal field: convert 255, then select a group.
xdotool type --delay 20 "255"
xdotool key Return
reselect_group "$window"
shoot "$frame" screenshot-opening.png

wait_for_client_height "$window" "$FOLDED_CLIENT_HEIGHT" 150
reselect_group "$window"
shoot "$frame" screenshot-folded.png

click_client "$window" "$ABOUT_X" "$ABOUT_Y"
wait_for_client_height "$window" "$UNFOLDED_CLIENT_HEIGHT" 30
reselect_group "$window"
xdotool mousemove --sync 0 0  # no hover highlight on the button
shoot "$frame" screenshot-unfolded.png
