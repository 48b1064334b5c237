#!/usr/bin/env bash
# Builds the Debian package: package.sh BUILD_DIR
# Configures a release build with Debian's hardening flags, without tests or
# benchmarks, and packs it with cpack. Prints the path of the .deb made.
# package.sh --pack-only BUILD_DIR packs a build already made with those
# flags (the test command packs its own test build, which is built so).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
pack_only=false
if [[ ${1:-} == --pack-only ]]; then
  pack_only=true
  shift
fi
dir=${1:?usage: package.sh [--pack-only] BUILD_DIR}

for tool in dpkg-buildflags dpkg-shlibdeps; do
  if ! command -v "$tool" >/dev/null; then
    echo "package.sh: $tool is missing (package dpkg-dev; scripts/install-deps.sh installs it)" >&2
    exit 1
  fi
done

# A previous run's package must not be taken for this one's.
rm -f "$dir"/byteloom_*.deb
if ! $pack_only; then
  # The package's checks look for Debian's hardening in the program.
  source "$root/scripts/lib/debian_flags.sh"
  bash "$root/scripts/build.sh" "$dir" -DCMAKE_BUILD_TYPE=Release \
    -DBYTELOOM_TESTS=OFF -DBYTELOOM_BENCHMARKS=OFF "${debian_cmake_flags[@]}" >&2
fi
(cd "$dir" && cpack -G DEB >cpack.log) || {
  cat "$dir/cpack.log" >&2
  exit 1
}
packages=("$dir"/byteloom_*.deb)
if [[ ${#packages[@]} -ne 1 || ! -f ${packages[0]} ]]; then
  echo "package.sh: cpack made no single byteloom_*.deb in $dir:" >&2
  cat "$dir/cpack.log" >&2
  exit 1
fi
realpath "${packages[0]}"
