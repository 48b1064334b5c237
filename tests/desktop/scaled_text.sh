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

for shot_scale in 1 1.5 2; do
  name=scale-$shot_scale
  shoot_window "$name" QT_SCALE_FACTOR="$shot_scale" || continue
  check_shot_look "at $shot_scale" "$name"
done
