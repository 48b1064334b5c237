#!/usr/bin/env bash
# The test command's part for the other Debian release (Debian 13 on a
# Debian 12 machine, Debian 12 on a Debian 13 one): makes a root of that
# release with debootstrap, copies the project's files into it and runs there
# what its user would run, `bash scripts/test.sh --plain-only`: the packages
# installed, the plain build and all its tests (the window, the desktop and
# screen-reader tests), the Debian package checked, installed and tried with
# its autopkgtest; the tests without a network (release_root.sh says why).
# The package is built before the tests' packages are installed, where the
# root holds only build-essential and the package's Build-Depends. The root is
# removed afterwards, however the run ends. Prints how long each part took.
#
# Usage: test-other-release.sh [ROOT]   (ROOT: a folder that does not exist
# yet, by default one under /var/tmp). Needs root.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/lib/debian_release.sh"
source "$root/scripts/lib/release_root.sh"

if [[ $(id -u) -ne 0 ]]; then
  echo "test-other-release.sh: making a Debian $other_codename root needs root" >&2
  exit 1
fi
dir=${1:-$(mktemp -u "/var/tmp/byteloom-$other_codename.XXXXXX")}
trap 'release_root_remove "$dir"' EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

# timed TITLE COMMAND...: runs COMMAND, then says how long it took.
timed() {
  local started=$SECONDS status=0
  "${@:2}" || status=$?
  echo "== $other_codename: $1 took $((SECONDS - started)) s"
  return "$status"
}

timed "debootstrap" release_root_make "$other_codename" "$dir"
mkdir "$dir/root/byteloom"
git -C "$root" ls-files -z --cached --others --exclude-standard |
  (cd "$root" && tar --null -T - -cf -) | tar -C "$dir/root/byteloom" -xf -
# The Debian package first, while the root holds only what its build needs;
# the tests check and install this one.
timed "building the Debian package" release_root_package "$dir"
changes=$(cd "$dir/root" && echo byteloom/build-package/byteloom_*.changes)
# apt's and dpkg's lines for some 600 packages are shown only when the install fails.
timed "installing the packages" \
  quiet_unless_failed release_root_run "$dir" bash /root/byteloom/scripts/install-deps.sh plain-test
# The kept packages: only the versions the mirror still has.
release_root_run "$dir" apt-get -qq autoclean
timed "building and testing" release_root_run --no-network "$dir" \
  env BYTELOOM_BUILT_PACKAGES="/root/$changes" bash -c 'cd /root/byteloom && bash scripts/test.sh --plain-only'
