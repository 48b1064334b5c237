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

readonly DEJAVU_DIR=/usr/share/fonts/truetype/dejavu
# The caret blinks after the digits of edtDec (client x 53, rows 8 to 27);
# its column is painted over in both pictures.
readonly CARET_AREA="rectangle 50,8 56,28"

require_tools Xvfb openbox xdotool import compare convert fc-list

scratch=$(mktemp -d)
program_pid=""
finish() {
  local status=$?
  [[ -n $program_pid ]] && kill "$program_pid" 2>/dev/null && wait "$program_pid" 2>/dev/null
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

# Enter's result is on the screen once both hexadecimal fields show digits:
# the program sets all three fields in one step and repaints them together.
_field_drawn() {
  look_at "${comp_left[$1]}" "${comp_top[$1]}" "${comp_width[$1]}" "${comp_height[$1]}" &&
    ((look_colours > 1))
}
_conversion_drawn() {
  _field_drawn edtHex && _field_drawn edtHexLittleEndian
}

cat >"$scratch/dejavu-only.conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>$DEJAVU_DIR</dir>
  <cachedir>$scratch/fontconfig-cache</cachedir>
</fontconfig>
EOF

# shoot NAME [ENV...]: starts the program with ENV, converts 255, writes NAME.png.
shoot() {
  local name=$1
  shift
  env -u WAYLAND_DISPLAY -u QT_IM_MODULE -u XMODIFIERS QT_QPA_PLATFORM=xcb \
    XDG_RUNTIME_DIR="$scratch/runtime" ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}" "$@" \
    "$program" >"$scratch/$name.log" 2>&1 &
  program_pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$program_pid" --name '^Byteloom$' | head -n 1)
  if [[ -z $window ]]; then
    fail "$name: start" "no window titled Byteloom appeared"
    return 1
  fi
  xdotool windowactivate --sync "$window" windowfocus --sync "$window"
  xdotool type --delay 20 "255"
  xdotool key Return
  if ! wait_until 100 _conversion_drawn; then
    fail "$name: Enter converts 255" "waited 5 s; the hexadecimal fields are still blank"
    return 1
  fi
  import -window "$window" "$scratch/$name-raw.png"
  convert "$scratch/$name-raw.png" -fill black -draw "$CARET_AREA" "$scratch/$name.png"
  kill "$program_pid"
  wait "$program_pid" 2>/dev/null || true
  program_pid=""
  # The next program's window opens at the same place: none of this one may be left.
  if ! wait_until 100 _window_gone; then
    fail "$name: the window closes with its program" "window $window still exists after 5 s"
    return 1
  fi
}

_window_gone() {
  ! xwininfo -id "$window" >/dev/null 2>&1
}

if [[ $(FONTCONFIG_FILE=$scratch/dejavu-only.conf fc-list : file | grep -vc "^$DEJAVU_DIR/") != 0 ]]; then
  fail "fontconfig limited to DejaVu" "other fonts are still offered"
fi
shoot system-fonts
shoot dejavu-only FONTCONFIG_FILE="$scratch/dejavu-only.conf"
different=$(compare -metric AE "$scratch/system-fonts.png" "$scratch/dejavu-only.png" null: 2>&1 || true)
expect_equal "the window with only DejaVu installed equals the window with the system's fonts (pixels differing)" \
  0 "$different"
