#!/usr/bin/env bash
# fold_watch.sh WINDOW START_HEIGHT START_MS OUT: writes to OUT how many
# milliseconds after START_MS (epoch milliseconds) the window's client height
# first differed from START_HEIGHT, and that height, so the fold's moment and
# kind are known however busy the test is when it happens.
set -euo pipefail
window=$1 start_height=$2 start_ms=$3 out=$4
while :; do
  height=$(xwininfo -id "$window" | sed -n 's/^ *Height: *//p')
  if [[ $height != "$start_height" ]]; then
    echo "$(($(date +%s%3N) - start_ms)) $height" >"$out.part"
    mv "$out.part" "$out"
    exit 0
  fi
  sleep 0.1
done
