#!/usr/bin/env bash
# Holds check_deb.sh to its word: copies of a good package, each with one
# fault that a packaging mistake would make, must each be rejected, and by the
# check that names the fault.
#
# Usage: broken_package_test.sh PACKAGE.deb
# Prints one line per fault and "N passed, M failed"; fails on any failure.
# shellcheck disable=SC2154 # report_failed is kept by report.sh
set -euo pipefail

deb=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=SCRIPTDIR/../lib/report.sh
source "$here/../lib/report.sh"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# broken [--without-lintian] NAME EXPECTED_LINE COMMAND...: unpacks the good
# package, runs COMMAND in the unpacked tree, packs it again under the same
# file name and expects check_deb.sh to fail with a line that contains
# EXPECTED_LINE. Faults that the quicker checks find are checked without lintian.
broken() {
  local options=()
  if [[ $1 == --without-lintian ]]; then
    options=(--without-lintian)
    shift
  fi
  local name=$1 expected=$2
  shift 2
  local tree=$scratch/$name/tree out
  out=$scratch/$name/$(basename "$deb")
  mkdir -p "$scratch/$name"
  dpkg-deb --raw-extract "$deb" "$tree"
  (cd "$tree" && "$@")
  # The checksums list only what is left.
  (cd "$tree" && find usr -type f -exec md5sum {} + | sort -k 2 >DEBIAN/md5sums)
  dpkg-deb --root-owner-group --build "$tree" "$out" >/dev/null
  if bash "$here/check_deb.sh" "${options[@]}" "$out" >"$scratch/$name/report" 2>&1; then
    fail "$name" "check_deb.sh accepted it"
  elif grep -qF -- "$expected" "$scratch/$name/report"; then
    pass "$name: rejected, with '$expected'"
  else
    fail "$name" "rejected, but without '$expected':"
    grep FAIL "$scratch/$name/report"
  fi
}

broken --without-lintian "manual page left out" "FAIL - carries usr/share/man/man1/byteloom.1.gz" \
  rm usr/share/man/man1/byteloom.1.gz
broken --without-lintian "icon left out" "FAIL - carries usr/share/icons/hicolor/48x48/apps/org.example.Byteloom.png" \
  rm usr/share/icons/hicolor/48x48/apps/org.example.Byteloom.png
# Only lintian reads the manual page: the file is there, but groff stumbles.
# shellcheck disable=SC2016 # expanded by the inner shell
broken "manual page with an unknown macro" "groff-message" \
  sh -c 'page=usr/share/man/man1/byteloom.1.gz
         { gzip -dc "$page"; echo ".BOGUS macro"; } | gzip -9n >"$page.new" && mv "$page.new" "$page"'
multiarch=$(dpkg-architecture --query DEB_HOST_MULTIARCH)
broken --without-lintian "window's part left out" \
  "FAIL - carries usr/lib/$multiarch/byteloom/byteloom-window" \
  rm "usr/lib/$multiarch/byteloom/byteloom-window"
broken --without-lintian "dependency dropped" "FAIL - Depends names exactly" \
  sed -i 's/^Depends: \(.*\), libqt6widgets6 ([^)]*)/Depends: \1/' DEBIAN/control
broken --without-lintian "built for another release" "FAIL - control: Version is the project's" \
  sed -i 's/^Version: \(.*\)~deb[0-9]*u1$/Version: \1~deb99u1/' DEBIAN/control
broken --without-lintian "program writable by all" "FAIL - owners root/root, modes 755" \
  chmod 777 usr/bin/byteloom

report_tally
((report_failed == 0))
