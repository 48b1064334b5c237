#!/usr/bin/env bash
# The window's text on a real X server at device pixel ratios 1, 1.5 and 2
# (QT_SCALE_FACTOR): at 1 crisp strokes of one colour, drawn from the built-in
# face's bitmaps; on the scaled screens antialiased outlines whose cores stay
# dark; the client area the layout's size times the ratio each time.
#
# Usage: scaled_text.sh PROGRAM LAYOUT_POINTS
# Prints one line per check and "N passed, M failed"; fails on any failure.
set -euo pipefail

program=$1
layout_tool=$2
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
source "$root/scripts/lib/xvfb.sh"
source "$here/lib/desktop_test.sh"
source "$here/lib/window_shots.sh"

require_tools Xvfb openbox xdotool import convert

scratch=$(mktemp -d)
xvfb_start 1280x1024x24
trap 'end_desktop_test $? xvfb_stop' EXIT
trap 'exit 143' TERM
mkdir -m 700 "$scratch/runtime"
load_layout "$layout_tool"

# text_look NAME COMPONENT: sets text_colours (distinct grays of the
# component's inside, its ground among them) and text_cores (the mean gray of
# the darkest tenth of its ink, 0 black to 255 white) in shot NAME.
text_look() {
  local inset=2
  read -r text_colours text_cores < <(convert "$scratch/$1.png" \
    -crop "$(($(_shot_px "${comp_width[$2]}") - 2 * inset))x$(($(_shot_px "${comp_height[$2]}") - 2 * inset))+$(($(_shot_px "${comp_left[$2]}") + inset))+$(($(_shot_px "${comp_top[$2]}") + inset))" \
    +repage -colorspace gray -depth 8 txt:- |
    awk -F'[(),]' 'NR > 1 { print $3 + 0 }' | sort -n |
    awk '{ grays[n++] = $1; count[$1]++ }
      END {
        for (gray in count) { colours++; if (count[gray] > count[ground] + 0) ground = gray }
        for (i = 0; i < n; i++) if (grays[i] != ground) ink[m++] = grays[i]
        tenth = int(m / 10); if (tenth < 1) tenth = 1
        for (i = 0; i < tenth; i++) sum += ink[i]
        print colours, int(sum / tenth)
      }')
}

# at_least NAME MINIMUM ACTUAL
at_least() {
  if (($3 >= $2)); then
    pass "$1: $3"
  else
    fail "$1" "$3, at least $2 wanted"
  fi
}

for shot_scale in 1 1.5 2; do
  name=scale-$shot_scale
  shoot_window "$name" QT_SCALE_FACTOR="$shot_scale" || continue
  expect_equal "at $shot_scale: the client area (width x height)" \
    "$(_shot_px "$layout_client_width")x$(_shot_px "$layout_client_height")" \
    "$(identify -format '%wx%h' "$scratch/$name.png")"
  for component in lblHexLittleEndian edtHex lblCompanyName; do
    text_look "$name" "$component"
    if [[ $shot_scale == 1 ]]; then
      expect_equal "at 1: $component's text is crisp: its ground and one ink (grays)" 2 "$text_colours"
    else
      at_least "at $shot_scale: $component's text is antialiased (grays)" 8 "$text_colours"
      at_least "at $shot_scale: $component's strokes are dark (255 - gray of the darkest tenth)" \
        200 "$((255 - text_cores))"
    fi
  done
done
