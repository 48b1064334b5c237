#!/usr/bin/env bash
# Pictures of the tooltips in English and in each language of
# data/translations, those with no system font but DejaVu (the built-in Song
# face draws the rest): the big-endian field's at start, then the field's and
# its first cell's, which tell a committed value's readings, after
# 400921FB54442D18 (pi as binary64) is converted. Each as a 32-colour PNG.
# Usage: tooltip-shots.sh PROGRAM LAYOUT_POINTS OUT_DIR
#   writes OUT_DIR/tooltip-LANGUAGE.png, reading-field-LANGUAGE.png and
#   reading-cell-LANGUAGE.png for LANGUAGE en, de, ..., zh_TW
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/lib/xvfb.sh"
source "$root/scripts/lib/layout_table.sh"
source "$root/scripts/lib/wait_until.sh"
source "$root/scripts/lib/dejavu_only.sh"

program=$1
out=$3
readonly VALUE=400921FB54442D18
load_layout "$2"

xvfb_start
scratch=$owned_scratch
if [[ -z ${XDG_RUNTIME_DIR:-} ]]; then
  export XDG_RUNTIME_DIR=$scratch/runtime
  mkdir -m 0700 "$XDG_RUNTIME_DIR"
fi
unset QT_QPA_PLATFORM
write_dejavu_only_config "$scratch" >/dev/null

# Sets tooltip to the program's visible tooltip window, if one is shown.
tooltip_shown() {
  local id
  tooltip=""
  for id in $(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null); do
    if [[ $(xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null) == *_NET_WM_WINDOW_TYPE_TOOLTIP* ]]; then
      tooltip=$id
      return 0
    fi
  done
  return 1
}
no_tooltip_shown() { ! tooltip_shown; }

# shoot X Y FILE: the tooltip shown with the pointer at client point X Y.
shoot() {
  xdotool mousemove --window "$window" "${comp_left[lblDec]}" "${comp_top[lblDec]}"
  wait_until 100 no_tooltip_shown
  xdotool mousemove --window "$window" "$1" "$2"
  if ! wait_until 100 tooltip_shown; then
    echo "tooltip-shots.sh: no tooltip at $1,$2" >&2
    exit 1
  fi
  # Qt may still be growing the tooltip to its text: taken once steady.
  sleep 0.5
  import -window "$tooltip" "$3"
  convert "$3" -colors 32 -strip -define png:exclude-chunks=date,time "PNG8:$3"
  echo "wrote $3"
}

# take LANGUAGE [VARIABLE=VALUE...]
take() {
  local language=$1
  shift
  env LANGUAGE= LC_ALL= "$@" "$program" &
  program_pid=$!
  window=$(xdotool search --sync --onlyvisible --pid "$program_pid" --name '^Byteloom$' | head -n 1)
  xdotool windowactivate --sync "$window" windowfocus --sync "$window"
  local field_x=$((comp_left[edtHex] + comp_width[edtHex] / 2))
  local field_y=$((comp_top[edtHex] + comp_height[edtHex] / 2))
  shoot "$field_x" "$field_y" "$out/tooltip-$language.png"
  xdotool key Tab
  xdotool type --delay 20 "$VALUE"
  xdotool key Return
  # The value is converted once the decimal field is no longer empty, and
  # the tooltips are set in the same commit.
  sleep 1
  shoot "$field_x" "$field_y" "$out/reading-field-$language.png"
  shoot $((comp_left[lblC1] + comp_width[lblC1] / 2)) $((comp_top[lblC1] + 4)) \
    "$out/reading-cell-$language.png"
  kill "$program_pid"
  wait "$program_pid" || true
}

take en LANG=en_US.UTF-8
for translation in "$root"/data/translations/byteloom_*.ts; do
  language=${translation##*/byteloom_}
  language=${language%.ts}
  take "$language" LANG="$language.UTF-8" FONTCONFIG_FILE="$scratch/dejavu-only.conf"
done
