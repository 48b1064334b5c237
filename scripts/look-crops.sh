#!/usr/bin/env bash
# Zoomed crops of the window's text, for comparing how it looks before and
# after a change: the three field rows with their labels, a copy button row
# and the contact panel's text, then the decimal field with a text that Enter
# rejected (in colour and in grey), enlarged without smoothing: 6 times on a
# plain screen, on a scaled one as many whole times as keep them about that size.
# Usage: [SCALE=RATIO] look-crops.sh PROGRAM LAYOUT_POINTS OUT_PREFIX
#   writes OUT_PREFIX-window.png, -fields.png, -buttons.png, -panel.png,
#   -rejected.png, with the program on a screen of device pixel ratio RATIO
#   (QT_SCALE_FACTOR, 1 by default)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/lib/xvfb.sh"
source "$root/scripts/lib/layout_table.sh"

program=$1
prefix=$3
readonly SCALE=${SCALE:-1}
ZOOM=$(awk -v k="$SCALE" 'BEGIN { n = int(6 / k); print (n < 2 ? 2 : n) * 100 "%" }')
readonly ZOOM
load_layout "$2"

xvfb_start
# A private runtime folder where there is none, removed with the server's.
if [[ -z ${XDG_RUNTIME_DIR:-} ]]; then
  export XDG_RUNTIME_DIR=$owned_scratch/runtime
  mkdir -m 0700 "$XDG_RUNTIME_DIR"
fi
unset QT_QPA_PLATFORM

QT_SCALE_FACTOR=$SCALE "$program" &
xvfb_stop_on_exit $!
window=$(xdotool search --sync --onlyvisible --name '^Byteloom$' | head -n 1)
xdotool windowactivate --sync "$window" windowfocus --sync "$window"
xdotool type --delay 20 "255"
xdotool key Return
# px N: layout pixels N on the screen, in whole device pixels.
px() { awk -v n="$1" -v k="$SCALE" 'BEGIN { printf "%d", n * k + 0.5 }'; }
# Enter's result is drawn once the big-endian field shows digits (more than
# its ground's one colour); the three fields are repainted together.
_converted_drawn() {
  local colours
  colours=$(import -window "$window" -crop "$(px "${comp_width[edtHex]}")x$(px "${comp_height[edtHex]}")+$(px "${comp_left[edtHex]}")+$(px "${comp_top[edtHex]}")" \
    +repage -format '%k' info:)
  ((colours > 1))
}
if ! wait_until 100 _converted_drawn; then
  echo "look-crops.sh: Enter did not convert 255 within 5 s" >&2
  exit 1
fi

whole=$prefix-window.png
import -window "$window" "$whole"
convert "$whole" -strip -define png:exclude-chunks=date,time "$whole"
crop() {  # name geometry
  convert "$whole" -crop "$2" +repage -scale "$ZOOM" -strip -define png:exclude-chunks=date,time \
    "$prefix-$1.png"
  echo "wrote $prefix-$1.png"
}
# box NAME...: the geometry on the screen, 4 layout px around, of the components named.
box() {
  local name left=100000 top=100000 right=0 bottom=0
  for name in "$@"; do
    ((comp_left[$name] < left)) && left=${comp_left[$name]}
    ((comp_top[$name] < top)) && top=${comp_top[$name]}
    ((comp_left[$name] + comp_width[$name] > right)) && right=$((comp_left[$name] + comp_width[$name]))
    ((comp_top[$name] + comp_height[$name] > bottom)) && bottom=$((comp_top[$name] + comp_height[$name]))
  done
  echo "$(px $((right - left + 8)))x$(px $((bottom - top + 8)))+$(px $((left - 4)))+$(px $((top - 4)))"
}
crop fields "$(box lblDec edtDec lblHex edtHex lblHexLittleEndian edtHexLittleEndian)"
crop buttons "$(box btnCopyHexAll btnCopyHexSel)"
crop panel "$(box lblCompanyName lblMobile lblURL lblADs)"

# A decimal beyond the 64-bit range, rejected; the focus moves on so that no
# caret shows. Drawn once the decimal field has changed.
decimal=$(box edtDec)
decimal_digest() { import -window "$window" -crop "$decimal" +repage -format '%#' info:; }
accepted=$(decimal_digest)
_rejection_drawn() { [[ $(decimal_digest) != "$accepted" ]]; }
xdotool type --delay 20 "9999999999999999999"
xdotool key Return Tab
if ! wait_until 100 _rejection_drawn; then
  echo "look-crops.sh: the rejected text was not drawn within 5 s" >&2
  exit 1
fi
import -window "$window" "$whole"
convert "$whole" -crop "$decimal" +repage -scale "$ZOOM" \( +clone -colorspace Gray \) -append \
  -strip -define png:exclude-chunks=date,time "$prefix-rejected.png"
echo "wrote $prefix-rejected.png"
