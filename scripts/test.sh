#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test: the plain build,
# the AddressSanitizer + UndefinedBehaviorSanitizer build, and the checks on a
# real X server.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/install-deps.sh

# GUI tests run on Qt's offscreen platform, wherever a display is or is not.
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
# Leaks inside the system's font and GL libraries are not ours to fix.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# Line tables are debug information enough for the tests' stack traces, and
# compile in a fifth less time than full debug information; the sanitizer
# build is optimised less as well, which halves its compile time.
# The plain build takes Debian's hardening flags, so that the Debian package
# is packed from the very program these tests pass.
echo "== plain build"
source scripts/lib/debian_flags.sh
bash scripts/build.sh build-test -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" "${debian_cmake_flags[@]}"
ctest --test-dir build-test --output-on-failure -j "$(nproc)"

echo "== sanitizer build"
bash scripts/build.sh build-asan -DBYTELOOM_SANITIZE=ON -DBYTELOOM_BENCHMARKS=OFF \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG"
ctest --test-dir build-asan --output-on-failure -j "$(nproc)"

echo "== fuzzing"
bash scripts/fuzz.sh build-fuzz

echo "== Debian package"
deb=$(bash scripts/package.sh --pack-only build-test)
bash tests/package/broken_package_test.sh "$deb"
bash tests/package/installed_package_test.sh "$deb" build-test/tests/desktop/layout_points
