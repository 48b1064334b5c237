#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each one for a bounded time,
# starting from a scratch copy of its seed corpus:
#   fuzz.sh BUILD_DIR [SECONDS_PER_TARGET]   (default 20 s)
# Exits non-zero if any target finds a crash, a sanitizer report or a failed
# check; the input that did it is kept under BUILD_DIR/fuzz-findings.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:?usage: fuzz.sh BUILD_DIR [SECONDS_PER_TARGET]}
seconds=${2:-20}
targets=(parse_integer_fuzzer converter_commit_fuzzer hex_reading_fuzzer float_reading_fuzzer
  width_forms_fuzzer)

CC=clang CXX=clang++ cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DBYTELOOM_FUZZ=ON -DBYTELOOM_GUI=OFF -DBYTELOOM_TESTS=OFF -DBYTELOOM_BENCHMARKS=OFF >/dev/null
cmake --build "$dir" -j "$(nproc)" --target "${targets[@]}"

# The fuzzers grow their corpus as they go; that happens here, never in the repository.
work=$(mktemp -d "${TMPDIR:-/tmp}/byteloom-fuzz.XXXXXX")
trap 'rm -rf "$work"' EXIT
findings="$dir/fuzz-findings"

# fuzz_one TARGET: runs TARGET and writes its summary line to $work/TARGET/summary,
# with what it found before it; fails when TARGET does.
fuzz_one() {
  local target=$1 seeds log status=0 runs coverage grown excerpt kept="" artifact
  mkdir -p "$work/$target"
  cp -r "$root/fuzz/corpus/$target" "$work/$target/corpus"
  seeds=$(find "$work/$target/corpus" -type f | wc -l)
  log="$work/$target/log"
  "$dir/fuzz/$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$work/$target/" "$work/$target/corpus" >"$log" 2>&1 || status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  coverage=$(grep -o 'cov: [0-9]*' "$log" | tail -n 1 || true)
  grown=$(find "$work/$target/corpus" -type f | wc -l)
  if [ "$status" -eq 0 ]; then
    echo "ok      $target: ${runs:-?} runs, ${coverage:-cov: ?}, corpus $seeds -> $grown" >"$work/$target/summary"
    return 0
  fi
  # From the first report on, which names the check or the sanitizer finding.
  excerpt=$(awk '/check failed|ERROR: |runtime error:|ALARM:/ { shown = 1 } shown' "$log" | head -n 60)
  mkdir -p "$findings"
  for artifact in "$work/$target"/crash-* "$work/$target"/leak-* "$work/$target"/timeout-* \
                  "$work/$target"/oom-*; do
    [ -e "$artifact" ] || continue
    cp "$artifact" "$findings/$target-$(basename "$artifact")"
    kept="$findings/$target-$(basename "$artifact")"
  done
  {
    printf '%s\n' "${excerpt:-$(tail -n 40 "$log")}"
    echo "FAILED  $target: exit $status after ${runs:-?} runs${kept:+; reproduce with: $dir/fuzz/$target $kept}"
  } >"$work/$target/summary"
  return 1
}

# Each fuzzer is one process on one core: they run side by side.
echo "== fuzzing ${targets[*]} for ${seconds}s each, side by side"
pids=()
for target in "${targets[@]}"; do
  fuzz_one "$target" &
  pids+=("$!")
done
failed=0
for pid in "${pids[@]}"; do
  wait "$pid" || failed=1
done

echo "== fuzzing summary"
for target in "${targets[@]}"; do
  cat "$work/$target/summary"
done
exit "$failed"
