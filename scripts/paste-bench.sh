#!/usr/bin/env bash
# Peak memory of Byteloom when a huge text is pasted into a field, beside the
# same program left alone: a field keeps at most 20 characters, so a paste of
# any size should cost little more than the clipboard's own bytes.
# Starts the program on a private X server, lets xclip serve SIZE megabytes of
# digits on the clipboard, pastes them into edtDec with Shift+Insert, and
# prints the program's peak resident memory (VmHWM) before and after.
# -t TARGET names the clipboard target xclip offers: UTF8_STRING (the default,
# as terminals offer text) or 'text/plain;charset=utf-8' (as GTK and Qt
# programs offer it besides).
# Usage: paste-bench.sh [-m MEGABYTES] [-t TARGET] [PROGRAM]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/lib/xvfb.sh"

megabytes=50
target=UTF8_STRING
while getopts "m:t:" option; do
  case $option in
    m) megabytes=$OPTARG ;;
    t) target=$OPTARG ;;
    *) echo "usage: $0 [-m MEGABYTES] [-t TARGET] [PROGRAM]" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
program=${1:-$root/build-bench/src/program/byteloom}
if [[ ! -x $program ]]; then
  bash "$root/scripts/build.sh" "$root/build-bench" -DBYTELOOM_TESTS=OFF -DBYTELOOM_BENCHMARKS=OFF >/dev/null
fi

rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }

xvfb_start
scratch=$(mktemp -d)
trap 'xvfb_stop; rm -rf "$scratch"' EXIT
head -c $((megabytes << 20)) /dev/zero | tr '\0' '7' >"$scratch/paste.txt"

"$program" &
pid=$!
xvfb_stop_on_exit "$pid"
window=""
for _ in $(seq 100); do
  window=$(xdotool search --sync --onlyvisible --pid "$pid" 2>/dev/null | head -n 1) && [[ -n $window ]] && break
  sleep 0.1
done
[[ -n $window ]] || { echo "paste-bench: the window did not show" >&2; exit 1; }
sleep 0.5
before=$(peak_kb "$pid")

xclip -quiet -selection clipboard -t "$target" -i "$scratch/paste.txt" >/dev/null 2>&1 &
xvfb_stop_on_exit $!
sleep 0.5
xdotool windowactivate --sync "$window" key --window "$window" shift+Insert
# The paste is done once the program's memory stops moving.
last=0
for _ in $(seq 100); do
  sleep 0.3
  now=$(rss_kb "$pid")
  [[ $now == "$last" ]] && break
  last=$now
done
after=$(peak_kb "$pid")

awk -v mb="$megabytes" -v target="$target" -v before="$before" -v after="$after" 'BEGIN {
  printf "pasted %d MB as %s: peak %.1f MB before the paste, %.1f MB after (+%.1f MB, %.2f x the pasted bytes)\n",
         mb, target, before / 1024, after / 1024, (after - before) / 1024, (after - before) / 1024 / mb
}'
