#!/usr/bin/env bash
# Builds the Debian packages the way Debian's build machines do: in a fresh
# minimal root of a Debian release that holds only build-essential and what
# debian/control's Build-Depends names (release_root.sh makes it), then copies
# the .dsc, the source tarball, the .deb files, the .buildinfo and the
# .changes out into DIR and removes the root.
#
# Usage: package-in-root.sh [bookworm | trixie] DIR   (the release: by
# default this machine's). Needs root.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/lib/debian_release.sh"
source "$root/scripts/lib/release_root.sh"

codename=$debian_codename
if [[ ${1:-} == bookworm || ${1:-} == trixie ]]; then
  codename=$1
  shift
fi
out=${1:?usage: package-in-root.sh [bookworm | trixie] DIR}
if [[ $(id -u) -ne 0 ]]; then
  echo "package-in-root.sh: making a Debian root needs root" >&2
  exit 1
fi
dir=$(mktemp -u "/var/tmp/byteloom-package-$codename.XXXXXX")
trap 'release_root_remove "$dir"' EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

release_root_make "$codename" "$dir"
mkdir "$dir/root/byteloom"
git -C "$root" ls-files -z --cached --others --exclude-standard |
  (cd "$root" && tar --null -T - -cf -) | tar -C "$dir/root/byteloom" -xf -
release_root_package "$dir"
mkdir -p "$out"
find "$dir/root/byteloom/build-package" -maxdepth 1 -type f -name 'byteloom*' -exec cp -t "$out" {} +
ls "$out"/byteloom_*.changes
