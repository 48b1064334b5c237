#!/usr/bin/env bash
# Installs what is missing, builds Byteloom and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh" run
bash "$root/scripts/build.sh" "$root/build" -DBYTELOOM_TESTS=OFF -DBYTELOOM_BENCHMARKS=OFF
exec "$root/build/src/program/byteloom"
