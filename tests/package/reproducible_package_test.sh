#!/usr/bin/env bash
# Builds the packages a second time, the way a second builder would, and
# expects the same bytes: the project's files copied afresh (new file times)
# to a folder of another name and depth, under umask 077, later than the
# first build, with no SOURCE_DATE_EPOCH given; then every .deb is compared
# with the first build's and both builds' checksums are printed.
#
# Usage: reproducible_package_test.sh PACKAGE.changes
# (the .changes of the first build, from scripts/package.sh)
# Prints one line per package and "N passed, M failed"; fails on any failure.
# shellcheck disable=SC2154 # report_failed is kept by report.sh
set -uo pipefail

changes=$(realpath "$1")
first=$(dirname "$changes")
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
# shellcheck source=SCRIPTDIR/../lib/report.sh
source "$here/../lib/report.sh"

scratch=$(mktemp -d /var/tmp/byteloom-second-build.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
tree=$scratch/elsewhere/another-checkout
second=$scratch/elsewhere/packages
mkdir -p "$tree" "$second"
# The files the first build took, with the time of this copy (tar -m) as a
# fresh checkout has them.
git -C "$root" ls-files -z --cached --others --exclude-standard |
  (cd "$root" && tar --null -T - -cf -) | (umask 077 && tar -C "$tree" -m -xf -)
if ! (umask 077 && env -u SOURCE_DATE_EPOCH bash "$tree/scripts/package.sh" "$second") \
  >"$scratch/second.log" 2>&1; then
  fail "second build" "scripts/package.sh failed:"
  cat "$scratch/second.log"
  report_tally
  exit 1
fi

mapfile -t debs < <(sed -n 's/^ [0-9a-f]\{64\} [0-9]* \(.*\.deb\)$/\1/p' "$changes")
if ((${#debs[@]} == 0)); then
  fail "packages" "$changes lists no .deb"
fi
for deb in "${debs[@]}"; do
  if cmp -s "$first/$deb" "$second/$deb"; then
    pass "$deb: the same bytes from both builds"
  else
    fail "$deb" "the builds differ"
  fi
  sha256sum "$first/$deb" "$second/$deb" | sed 's/^/  /'
done

report_tally
((report_failed == 0))
