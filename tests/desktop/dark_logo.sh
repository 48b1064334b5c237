#!/usr/bin/env bash
# The logo under a dark desktop theme (GTK's Adwaita dark through Qt's gtk3
# platform theme) on a real X server: the panel is dark, the logo's cells
# show, and no near-white pixel is left where the logo's ground shows: neither
# a white block around it nor a white spur beside the company line, which
# covers the logo's top rows.
#
# Usage: dark_logo.sh PROGRAM LAYOUT_POINTS
# Prints one line per check and "N passed, M failed"; fails on any failure.
# shellcheck disable=SC2154 # globals that the sourced helpers set
set -Eeuo pipefail

program=$1
layout_tool=$2
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)

source "$root/scripts/lib/xvfb.sh"
source "$here/lib/desktop_test.sh"

require_tools Xvfb openbox xdotool xwininfo import convert setsid

# In the logo's own pixels: the four cells, whose digits are white on every
# ground, and a pixel of the first (orange) and second (blue) cell below the
# digits.
readonly CELLS="rectangle 6,10 61,41"
readonly ORANGE_AT="8 39" BLUE_AT="22 39"
readonly ORANGE="255 128 64" BLUE="128 128 255"

scratch=$(mktemp -d)
xvfb_start 1280x1024x24
trap 'end_desktop_test $? xvfb_stop' EXIT
trap 'exit 143' TERM
# Past this the script stops itself and still cleans up (ctest's own timeout
# would kill it without cleanup).
start_group watchdog_pid bash -c "sleep 80; kill -TERM $$" </dev/null >/dev/null 2>&1
load_layout "$layout_tool"

start_program_window QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark || exit 1

logo_left=$((comp_left[imgMain])) logo_top=$((comp_top[imgMain]))
logo_size="${comp_width[imgMain]}x${comp_height[imgMain]}"
# The company line covers the logo's top rows from its own left edge on, with
# its text (light on the dark theme); left of it they are the spur's place.
covered_rows=$((comp_top[lblCompanyName] + comp_height[lblCompanyName] - logo_top))
line_left=$((comp_left[lblCompanyName] - logo_left))
company_line="rectangle $line_left,0 $((comp_width[imgMain] - 1)),$((covered_rows - 1))"
spur="${line_left}x$covered_rows+0+0"
# The panel is drawn once its part of the window stops changing.
if ! steady_look_at "$logo_left" "$logo_top" "${comp_width[imgMain]}" \
  "${comp_height[imgMain]}"; then
  fail "imgMain: drawn" "its part of the window still changed after 2 s"
  exit 1
fi
import -silent -window "$window" -crop "$logo_size+$logo_left+$logo_top" +repage \
  "$scratch/logo.png"
# The panel's ground beside the logo's bottom row, inside the panel's edge.
import -silent -window "$window" \
  -crop "1x1+$((comp_left[pnlMain] + 2))+$((comp_top[pnlMain] + comp_height[pnlMain] - 3))" \
  +repage "$scratch/panel.png"

# rgb_at PICTURE X Y: the pixel's channels, "R G B" from 0 to 255.
rgb_at() {
  local channel format=""
  for channel in r g b; do
    format+="%[fx:int(255*p{$2,$3}.$channel+0.5)] "
  done
  convert "$1" -format "${format% }" info:
}

# near_white PICTURE: how many pixels have every channel at 240 or above.
near_white() {
  # The least channel of each pixel; 93.9 % lies between 239 and 240 of 255.
  convert "$1" -separate -evaluate-sequence min -threshold 93.9% \
    -format '%[fx:round(mean*w*h)]' info:
}

read -r red green blue <<<"$(rgb_at "$scratch/panel.png" 0 0)"
if ((red < 128 && green < 128 && blue < 128)); then
  pass "the dark theme is in effect: the panel's ground is rgb($red,$green,$blue)"
else
  fail "the dark theme is in effect" \
    "the panel's ground is rgb($red,$green,$blue) (is qt6-gtk-platformtheme installed?)"
fi

# Without them a missing logo would pass the checks below.
# shellcheck disable=SC2086 # the places are two words on purpose
expect_equal "the logo shows: its first cell is orange" \
  "$ORANGE" "$(rgb_at "$scratch/logo.png" $ORANGE_AT)"
# shellcheck disable=SC2086
expect_equal "the logo shows: its second cell is blue" \
  "$BLUE" "$(rgb_at "$scratch/logo.png" $BLUE_AT)"

convert "$scratch/logo.png" -fill black -draw "$CELLS" -draw "$company_line" "$scratch/ground.png"
expect_equal \
  "no near-white pixel where the logo's ground shows (outside its cells and the company line)" \
  0 "$(near_white "$scratch/ground.png")"
convert "$scratch/logo.png" -crop "$spur" +repage "$scratch/spur.png"
expect_equal "no white spur left of the company line, over the logo's top rows" \
  0 "$(near_white "$scratch/spur.png")"
