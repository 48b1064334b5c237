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
targets=(parse_integer_fuzzer converter_commit_fuzzer)

CC=clang CXX=clang++ cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DBYTELOOM_FUZZ=ON -DBYTELOOM_GUI=OFF -DBYTELOOM_TESTS=OFF -DBYTELOOM_BENCHMARKS=OFF >/dev/null
cmake --build "$dir" -j "$(nproc)" --target "${targets[@]}"

# The fuzzers grow their corpus as they go; that happens here, never in the repository.
work=$(mktemp -d "${TMPDIR:-/tmp}/byteloom-fuzz.XXXXXX")
trap 'rm -rf "$work"' EXIT
findings="$dir/fuzz-findings"

summary=()
failed=0
for target in "${targets[@]}"; do
  mkdir -p "$work/$target"
  cp -r "$root/fuzz/corpus/$target" "$work/$target/corpus"
  seeds=$(find "$work/$target/corpus" -type f | wc -l)
  log="$work/$target/log"
  echo "== fuzzing $target for ${seconds}s from $seeds seeds"
  status=0
  "$dir/fuzz/$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$work/$target/" "$work/$target/corpus" >"$log" 2>&1 || status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  coverage=$(grep -o 'cov: [0-9]*' "$log" | tail -n 1 || true)
  grown=$(find "$work/$target/corpus" -type f | wc -l)
  if [ "$status" -eq 0 ]; then
    summary+=("ok      $target: ${runs:-?} runs, ${coverage:-cov: ?}, corpus $seeds -> $grown")
    continue
  fi
  failed=1
  # From the first report on, which names the check or the sanitizer finding.
  excerpt=$(awk '/check failed|ERROR: |runtime error:|ALARM:/ { shown = 1 } shown' "$log" | head -n 60)
  printf '%s\n' "${excerpt:-$(tail -n 40 "$log")}"
  mkdir -p "$findings"
  kept=""
  for artifact in "$work/$target"/crash-* "$work/$target"/leak-* "$work/$target"/timeout-* \
                  "$work/$target"/oom-*; do
    [ -e "$artifact" ] || continue
    cp "$artifact" "$findings/$target-$(basename "$artifact")"
    kept="$findings/$target-$(basename "$artifact")"
  done
  summary+=("FAILED  $target: exit $status after ${runs:-?} runs${kept:+; reproduce with: $dir/fuzz/$target $kept}")
done

echo "== fuzzing summary"
printf '%s\n' "${summary[@]}"
exit "$failed"
