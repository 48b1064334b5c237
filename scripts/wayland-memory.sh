#!/usr/bin/env bash
# Peak memory of Byteloom on Wayland (weston's headless back-end), with the
# client buffers as the program chooses them and with none, started
# alternately RUNS times; prints the median peak resident memory (VmHWM) of each.
# Usage: wayland-memory.sh [-n RUNS] [-b BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/lib/weston.sh"

runs=5
build_dir=$root/build-bench
while getopts "n:b:" option; do
  case $option in
    n) runs=$OPTARG ;;
    b) build_dir=$OPTARG ;;
    *) echo "usage: $0 [-n RUNS] [-b BUILD_DIR]" >&2; exit 2 ;;
  esac
done
readonly SETTLE_SECONDS=2

bash "$root/scripts/build.sh" "$build_dir" -DBYTELOOM_GUI=ON -DBYTELOOM_TESTS=OFF -DBYTELOOM_BENCHMARKS=ON >/dev/null
program=$build_dir/src/program/byteloom


# measure as-chosen|none: prints the peak resident memory in kB once the window is up.
measure() {
  local setting=()
  [[ $1 == none ]] && setting=(QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=none)
  start_group current env -u DISPLAY -u QT_WAYLAND_CLIENT_BUFFER_INTEGRATION \
    QT_QPA_PLATFORM=wayland "${setting[@]}" "$program" >/dev/null 2>&1
  sleep "$SETTLE_SECONDS"
  kill -0 "$current" 2>/dev/null || { echo "wayland-memory.sh: the program ended" >&2; return 1; }
  peak_kb "$current"
  stop_groups
}

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

weston_start 800x600
trap 'stop_groups; weston_stop' EXIT
measure as-chosen >/dev/null
declare -A samples=([as-chosen]="" [none]="")
for ((run = 1; run <= runs; run++)); do
  for setting in as-chosen none; do
    samples[$setting]+="$(measure "$setting") "
  done
done
for setting in as-chosen none; do
  printf '%-10s peak %s kB\n' "$setting" "$(tr ' ' '\n' <<<"${samples[$setting]}" | grep . | median)"
done
