#!/usr/bin/env bash
# Start-up time and peak memory of Byteloom beside an empty Qt window of the
# same size and beside the floor of a window that draws text (bench/song_window:
# two labels in the built-in Song face), on a private X server. Starts the
# three in turn RUNS times and prints, for each, the median time from process
# start until its window is mapped, the median peak resident memory, and
# Byteloom's ratios to the other two. The CPU time spent until the window is mapped is printed beside the
# wall time: on a busy machine it varies far less. -W runs the X server
# without a window manager.
# Usage: startup-bench.sh [-n RUNS] [-b BUILD_DIR] [-W]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/lib/xvfb.sh"

runs=7
build_dir=$root/build-bench
window_manager=openbox
while getopts "n:b:W" option; do
  case $option in
    n) runs=$OPTARG ;;
    b) build_dir=$OPTARG ;;
    W) window_manager=none ;;
    *) echo "usage: $0 [-n RUNS] [-b BUILD_DIR] [-W]" >&2; exit 2 ;;
  esac
done
readonly MEMORY_GOAL=1.15
# Against the window that draws text.
readonly FLOOR_MEMORY_GOAL=1.05
readonly FLOOR_START_GOAL=1.10
readonly SETTLE_SECONDS=0.5

bash "$root/scripts/build.sh" "$build_dir" -DBYTELOOM_GUI=ON -DBYTELOOM_TESTS=OFF -DBYTELOOM_BENCHMARKS=ON >/dev/null
declare -A binary=(
  [byteloom]=$build_dir/src/program/byteloom
  [empty]=$build_dir/bench/empty_window/empty_window
  [song]=$build_dir/bench/song_window/song_window
)

now_us() { echo "${EPOCHREALTIME/./}"; }


# CPU time of all of a process's threads so far, in microseconds.
cpu_us() { cat /proc/"$1"/task/*/schedstat | awk '{ns += $1} END {print int(ns / 1000)}'; }

# One start, run in this shell so that the EXIT trap knows the process. Prints
# "<program> <microseconds until mapped> <VmHWM in kB> <CPU microseconds until mapped>".
measure() {
  local program=$1 start deadline
  start=$(now_us)
  start_group current "${binary[$program]}" >/dev/null 2>&1
  deadline=$((start + 30000000))
  # A tight poll: xdotool's own --sync waits half a second between looks.
  until xdotool search --onlyvisible --pid "$current" >/dev/null 2>&1; do
    if ! kill -0 "$current" 2>/dev/null || (($(now_us) > deadline)); then
      echo "startup-bench.sh: $program showed no window" >&2
      return 1
    fi
  done
  local mapped=$(($(now_us) - start)) cpu
  cpu=$(cpu_us "$current")
  sleep "$SETTLE_SECONDS"
  local peak
  peak=$(peak_kb "$current")
  stop_groups
  echo "$program $mapped $peak $cpu"
}

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

samples=$(mktemp)
xvfb_start 1280x1024x24 "$window_manager"
trap 'stop_groups; xvfb_stop; rm -f "$samples"' EXIT
unset QT_QPA_PLATFORM  # the real X server, whatever the caller's setting
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

# One start of each first, unmeasured: it fills the page cache and fontconfig's cache.
measure byteloom >/dev/null
measure empty >/dev/null
measure song >/dev/null
for ((run = 1; run <= runs; run++)); do
  # None always goes first.
  case $((run % 3)) in
    0) order=(byteloom empty song) ;;
    1) order=(empty song byteloom) ;;
    2) order=(song byteloom empty) ;;
  esac
  for program in "${order[@]}"; do
    measure "$program" >>"$samples"
  done
done

declare -A time_ms median_peak_kb cpu_ms
for program in byteloom empty song; do
  time_ms[$program]=$(awk -v p="$program" '$1 == p {print $2 / 1000}' "$samples" | median)
  median_peak_kb[$program]=$(awk -v p="$program" '$1 == p {print $3}' "$samples" | median)
  cpu_ms[$program]=$(awk -v p="$program" '$1 == p {print $4 / 1000}' "$samples" | median)
  printf '%-9s median start-up %7.1f ms (CPU %5.1f ms)   median peak RSS (VmHWM) %7d kB   (%d runs)\n' \
    "$program" "${time_ms[$program]}" "${cpu_ms[$program]}" "${median_peak_kb[$program]}" "$runs"
done
echo "window manager: $window_manager"
awk -v tb="${time_ms[byteloom]}" -v te="${time_ms[empty]}" \
    -v cb="${cpu_ms[byteloom]}" -v ce="${cpu_ms[empty]}" \
    -v mb="${median_peak_kb[byteloom]}" -v me="${median_peak_kb[empty]}" -v goal="$MEMORY_GOAL" 'BEGIN {
  rm = mb / me
  printf "ratio byteloom/empty: start-up %.2f, CPU %.2f, peak memory %.2f (memory goal: at most %.2f) %s\n",
    tb / te, cb / ce, rm, goal, (rm <= goal) ? "met" : "NOT met"
}'
awk -v tb="${time_ms[byteloom]}" -v tf="${time_ms[song]}" \
    -v cb="${cpu_ms[byteloom]}" -v cf="${cpu_ms[song]}" \
    -v mb="${median_peak_kb[byteloom]}" -v mf="${median_peak_kb[song]}" \
    -v memory_goal="$FLOOR_MEMORY_GOAL" -v start_goal="$FLOOR_START_GOAL" 'BEGIN {
  rt = tb / tf
  rm = mb / mf
  printf "ratio byteloom/song:  start-up %.2f (goal: at most %.2f) %s, CPU %.2f, peak memory %.2f (goal: at most %.2f) %s\n",
    rt, start_goal, (rt <= start_goal) ? "met" : "NOT met", cb / cf,
    rm, memory_goal, (rm <= memory_goal) ? "met" : "NOT met"
}'
