#!/usr/bin/env bash
# The window looks the same whatever fonts the system has: it is shown twice
# on a real X server, once with the system's fonts and once with fontconfig
# offering DejaVu only, and the two pictures of its client area must be equal
# pixel for pixel. Each time "255" is converted first, so all three fields
# hold text, and the picture is taken before the contact panel folds away.
#
# Usage: same_look_without_system_fonts.sh PROGRAM LAYOUT_POINTS
# Prints one line per check and "N passed, M failed"; fails on any failure.
set -euo pipefail

program=$1
layout_tool=$2
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
source "$root/scripts/lib/xvfb.sh"
source "$here/lib/desktop_test.sh"
source "$here/lib/window_shots.sh"
source "$root/scripts/lib/dejavu_only.sh"

# The caret blinks after the digits of edtDec (client x 53, rows 8 to 27);
# its column is painted over in both pictures.
readonly CARET_AREA="rectangle 50,8 56,28"

require_tools Xvfb openbox xdotool import compare convert fc-list

scratch=$(mktemp -d)
finish() {
  local status=$?
  stop_groups
  xvfb_stop
  if ((report_failed > 0)); then
    echo "pictures kept in $scratch"
  else
    rm -rf "$scratch"
  fi
  report_tally
  ((status == 0 && report_failed == 0)) || exit 1
}
xvfb_start 1280x1024x24
trap finish EXIT
mkdir -m 700 "$scratch/runtime"
load_layout "$layout_tool"

write_dejavu_only_config "$scratch" >/dev/null

# shoot NAME [ENV...]: NAME.png, the window with the caret's column painted over.
shoot() {
  shoot_window "$1-raw" "${@:2}" &&
    convert "$scratch/$1-raw.png" -fill black -draw "$CARET_AREA" "$scratch/$1.png"
}

if [[ $(FONTCONFIG_FILE=$scratch/dejavu-only.conf fc-list : file | grep -vc "^$DEJAVU_DIR/") != 0 ]]; then
  fail "fontconfig limited to DejaVu" "other fonts are still offered"
fi
shoot system-fonts
shoot dejavu-only FONTCONFIG_FILE="$scratch/dejavu-only.conf"
different=$(compare -metric AE "$scratch/system-fonts.png" "$scratch/dejavu-only.png" null: 2>&1 || true)
expect_equal "the window with only DejaVu installed equals the window with the system's fonts (pixels differing)" \
  0 "$different"
