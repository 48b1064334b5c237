#!/usr/bin/env bash
# Builds the Debian package: package.sh BUILD_DIR
# Configures a release build with Debian's hardening flags, without tests or
# benchmarks, and packs it with cpack. Prints the path of the .deb made.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:?usage: package.sh BUILD_DIR}

for tool in dpkg-buildflags dpkg-shlibdeps; do
  if ! command -v "$tool" >/dev/null; then
    echo "package.sh: $tool is missing (package dpkg-dev; scripts/install-deps.sh installs it)" >&2
    exit 1
  fi
done

# The flags Debian builds its own packages with (fortify, stack protector,
# read-only relocations), which the package's checks look for.
cxxflags="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)

# A previous run's package must not be taken for this one's.
rm -f "$dir"/byteloom_*.deb
bash "$root/scripts/build.sh" "$dir" -DCMAKE_BUILD_TYPE=Release \
  -DBYTELOOM_TESTS=OFF -DBYTELOOM_BENCHMARKS=OFF \
  -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" >&2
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
