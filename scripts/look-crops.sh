#!/usr/bin/env bash
# Zoomed crops of the window's text, for comparing how it looks before and
# after a change: the three field rows with their labels, a copy button row
# and the contact panel's text, each enlarged 6 times without smoothing.
# Usage: look-crops.sh PROGRAM OUT_PREFIX
#   writes OUT_PREFIX-window.png, -fields.png, -buttons.png, -panel.png
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/lib/xvfb.sh"

program=$1
prefix=$2
readonly ZOOM=600%

xvfb_start
# A private runtime folder where there is none, removed with the server's.
if [[ -z ${XDG_RUNTIME_DIR:-} ]]; then
  export XDG_RUNTIME_DIR=$owned_scratch/runtime
  mkdir -m 0700 "$XDG_RUNTIME_DIR"
fi
unset QT_QPA_PLATFORM

"$program" &
xvfb_stop_on_exit $!
window=$(xdotool search --sync --onlyvisible --name '^Byteloom$' | head -n 1)
xdotool windowactivate --sync "$window" windowfocus --sync "$window"
xdotool type --delay 20 "255"
xdotool key Return
sleep 0.3

whole=$prefix-window.png
import -window "$window" "$whole"
convert "$whole" -strip -define png:exclude-chunks=date,time "$whole"
crop() {  # name geometry
  convert "$whole" -crop "$2" +repage -scale "$ZOOM" -strip -define png:exclude-chunks=date,time \
    "$prefix-$1.png"
  echo "wrote $prefix-$1.png"
}
# Client coordinates from src/window/layout/form_layout.h.
crop fields 236x112+4+4      # Dec: ... edtHexLittleEndian, with the cells
crop buttons 116x26+4+54     # the two copy buttons under "Hex Big-Endian:"
crop panel 266x64+12+150     # company, mobile, web address, slogan
