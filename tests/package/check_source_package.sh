#!/usr/bin/env bash
# Checks what dpkg-buildpackage made, as a Debian developer would before an
# upload: every file the .changes lists, the release its changelog names,
# lintian on the source and binary packages together (pedantic tags too),
# Debian's hardening and build flags in the program, its debug symbols in the
# -dbgsym package, and the font packages the program has built in.
#
# Usage: check_source_package.sh PACKAGE.changes
# Prints one line per check and "N passed, M failed"; fails on any failure.
# shellcheck disable=SC2154 # report_failed is kept by report.sh
set -uo pipefail

changes=$(realpath "$1")
dir=$(dirname "$changes")
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=SCRIPTDIR/../lib/report.sh
source "$here/../lib/report.sh"
# shellcheck source=SCRIPTDIR/../../scripts/lib/debian_release.sh
source "$here/../../scripts/lib/debian_release.sh"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
require_tools dpkg-deb lintian hardening-check readelf

# field NAME FILE: a field's value in a Debian control-style file.
field() {
  sed -n "s/^$1: //p" "$2" | head -n 1
}

# --- the files of the upload -------------------------------------------------------

version=$(field Version "$changes")
architecture=$(dpkg --print-architecture)
expect_equal "changes: Distribution is this release's ($debian_codename)" \
  "$debian_codename" "$(field Distribution "$changes")"
project_version=$(sed -n '1s/^byteloom (\([^)]*\)).*/\1/p' "$here/../../debian/changelog")
expect_equal "changes: Version is the project's, built for this release" \
  "$project_version$package_revision" "$version"
for file in "byteloom_$version.dsc" "byteloom_$version.tar.xz" \
  "byteloom_${version}_$architecture.deb" "byteloom-dbgsym_${version}_$architecture.deb" \
  "byteloom_${version}_$architecture.buildinfo"; do
  if [[ -f $dir/$file ]] && grep -q " $file\$" "$changes"; then
    pass "made and listed in the .changes: $file"
  else
    fail "made and listed in the .changes: $file" "missing"
  fi
done
deb=$dir/byteloom_${version}_$architecture.deb
dbgsym=$dir/byteloom-dbgsym_${version}_$architecture.deb

# --- lintian on the source and the binaries -------------------------------------------

if lintian --fail-on error,warning,pedantic --pedantic --display-experimental "$changes" \
  >"$scratch/lintian" 2>&1; then
  pass "lintian --pedantic on the .changes: no error, warning or pedantic tag"
else
  fail "lintian --pedantic on the .changes: no error, warning or pedantic tag" "lintian says:"
  grep -v 'running with root privileges' "$scratch/lintian"
fi

# --- the program: hardening, build flags, debug symbols ---------------------------------

dpkg-deb --extract "$deb" "$scratch/package"
dpkg-deb --extract "$dbgsym" "$scratch/dbgsym"
program=$scratch/package/usr/bin/byteloom
# The C library's start files carry no control-flow protection marks on
# Debian 12 or 13, so no program linked there has them; branch protection
# is arm64's, which Debian 13's hardening-check asks of every program.
cet=(--nocfprotection)
if [[ $(hardening-check --help 2>&1) == *--nobranchprotection* ]]; then
  cet+=(--nobranchprotection)
fi
if hardening-check "${cet[@]}" "$program" >"$scratch/hardening" 2>&1; then
  pass "hardening-check${cet[*]:+ ${cet[*]}}: the program has all of Debian's hardening"
else
  fail "hardening-check${cet[*]:+ ${cet[*]}}: the program has all of Debian's hardening" "it says:"
  cat "$scratch/hardening"
fi
build_id=$(readelf --notes "$program" | sed -n 's/^ *Build ID: *//p')
debug_file=$scratch/dbgsym/usr/lib/debug/.build-id/${build_id:0:2}/${build_id:2}.debug
if [[ -n $build_id && -f $debug_file ]]; then
  pass "the -dbgsym package holds the program's debug symbols (Build ID $build_id)"
else
  fail "the -dbgsym package holds the program's debug symbols" "no file for Build ID '$build_id'"
fi
# The compiler's options as the debug symbols record them, for every
# compilation unit: dpkg-buildflags' own optimisation, debug and code
# options, and no optimisation level of a build type's (-O3) besides.
# (The compiler leaves its warning, preprocessor and path options unrecorded.)
wanted_flags=$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CXXFLAGS |
  tr ' ' '\n' | grep -E '^-(O|g|f)' | grep -v '^-ffile-prefix-map=')
wanted_level=$(grep '^-O' <<<"$wanted_flags" | tail -n 1)
readelf --debug-dump=info "$debug_file" 2>/dev/null |
  sed -n 's/.*DW_AT_producer.*: \(GNU .*\)$/\1/p' | sort -u >"$scratch/producers"
unflagged=$(while read -r producer; do
  recorded=$(tr ' ' '\n' <<<"$producer")
  # The compiler records an option given without its value with it
  # (-fcf-protection as -fcf-protection=full).
  while read -r flag; do
    grep -qxF -e "$flag" <<<"$recorded" || grep -q -e "^$flag=" <<<"$recorded" || echo "$flag"
  done <<<"$wanted_flags"
  grep '^-O' <<<"$recorded" | grep -vxF -- "$wanted_level"
done <"$scratch/producers" | sort -u | tr '\n' ' ')
if [[ -s $scratch/producers ]]; then
  expect_equal "the program is compiled with dpkg-buildflags' flags ($(tr '\n' ' ' <<<"$wanted_flags"| sed 's/ $//')) and no other -O" \
    "" "$unflagged"
else
  fail "the program is compiled with dpkg-buildflags' flags" "its debug symbols record no compiler"
fi

# --- the fonts built in ---------------------------------------------------------------

dpkg-deb --field "$deb" Static-Built-Using >"$scratch/static-built-using"
fonts_now=$(dpkg-query --showformat='${source:Package} (= ${source:Version}), ' \
  --show fonts-arphic-uming fonts-dejavu-core fonts-ipaexfont-mincho)
expect_equal "Static-Built-Using names the font packages the build took the fonts from" \
  "${fonts_now%, }" "$(cat "$scratch/static-built-using")"

report_tally
((report_failed == 0))
