#!/usr/bin/env bash
# Checks a built Byteloom .deb without installing it: its name and control
# fields, the files it carries and their owners and modes, that its
# dependencies are exactly the packages of the libraries the program loads,
# and that lintian finds no error and no warning.
#
# Usage: check_deb.sh [--without-lintian] PACKAGE.deb
# Prints one line per check and "N passed, M failed"; fails on any failure.
# --without-lintian leaves out the slowest check, for faults the others find.
# shellcheck disable=SC2154 # report_failed is kept by report.sh
set -uo pipefail

run_lintian=yes
if [[ $1 == --without-lintian ]]; then
  run_lintian=no
  shift
fi
deb=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=SCRIPTDIR/../lib/report.sh
source "$here/../lib/report.sh"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

require_tools dpkg-deb dpkg-architecture lintian file readelf
if ! dpkg-deb --info "$deb" >/dev/null 2>&1; then
  fail "package" "$deb is not a Debian package"
  report_tally
  exit 1
fi

# field NAME: a control field's value, continuation lines without their first space.
dpkg-deb --info "$deb" control >"$scratch/control"
field() {
  awk -v name="$1:" '
    $1 == name { sub(/^[^:]*: ?/, ""); print; taking = 1; next }
    taking && /^ / { sub(/^ /, ""); print; next }
    { taking = 0 }' "$scratch/control"
}

# --- name and control fields ---------------------------------------------------

version=$(field Version)
architecture=$(field Architecture)
# shellcheck source=SCRIPTDIR/../../scripts/lib/debian_release.sh
source "$here/../../scripts/lib/debian_release.sh"
project_version=$(sed -n '1s/^byteloom (\([^)]*\)).*/\1/p' "$here/../../debian/changelog")
expect_equal "control: Version is the project's, built for this release (Debian $debian_release)" \
  "$project_version$package_revision" "$version"
expect_equal "control: Package" byteloom "$(field Package)"
expect_equal "control: Architecture is this machine's" "$(dpkg --print-architecture)" "$architecture"
expect_equal "file name: package_version_architecture.deb" \
  "byteloom_${version}_${architecture}.deb" "$(basename "$deb")"
expect_equal "control: Section" utils "$(field Section)"
expect_equal "control: Priority" optional "$(field Priority)"
expect_equal "control: Homepage" https://byteloom.example.org "$(field Homepage)"
expect_equal "control: Maintainer" "The Byteloom developers <dev@byteloom.example.org>" \
  "$(field Maintainer)"
description=$(field Description)
synopsis=$(head -n 1 <<<"$description")
long_lines=$(tail -n +2 <<<"$description" | grep -c '[^ .]')
if [[ -n $synopsis && ${#synopsis} -le 80 && $long_lines -ge 2 ]]; then
  pass "control: Description has a synopsis and a long description"
else
  fail "control: Description has a synopsis and a long description" \
    "synopsis '$synopsis' (${#synopsis} characters), $long_lines long lines"
fi

# --- files, owners and modes ------------------------------------------------------

app_id=org.example.Byteloom
multiarch=$(dpkg-architecture --query DEB_HOST_MULTIARCH 2>/dev/null)
# The window's part, which the command line runs when the window opens:
# among the package's private files.
window_part=usr/lib/$multiarch/byteloom/byteloom-window
expected_files=(
  usr/bin/byteloom
  "$window_part"
  "usr/share/applications/$app_id.desktop"
  "usr/share/metainfo/$app_id.metainfo.xml"
  usr/share/man/man1/byteloom.1.gz
  usr/share/bash-completion/completions/byteloom
  usr/share/doc/byteloom/copyright
  usr/share/doc/byteloom/changelog.gz
)
for size in 16 32 48 64 128 256; do
  expected_files+=("usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done

# "MODE OWNER PATH" for every entry, paths without the leading "./".
dpkg-deb --contents "$deb" | awk '{ path = $6; sub(/^\.\//, "", path); print $1, $2, path }' \
  >"$scratch/contents"
for path in "${expected_files[@]}"; do
  if grep -q " $path\$" "$scratch/contents"; then
    pass "carries $path"
  else
    fail "carries $path" "not in the package"
  fi
done

# Nothing outside /usr, no file that is not root's, no mode but the usual.
unusual=$(awk -v part="$window_part" '
  $3 !~ /^usr\// && $3 != "" { print "outside /usr: " $3; next }
  $2 != "root/root" { print "owner " $2 ": " $3; next }
  $1 ~ /^d/ && $1 != "drwxr-xr-x" { print $1 ": " $3; next }
  $1 ~ /^-/ && ($3 == "usr/bin/byteloom" || $3 == part) { if ($1 != "-rwxr-xr-x") print $1 ": " $3; next }
  $1 ~ /^-/ && $1 != "-rw-r--r--" { print $1 ": " $3 }
' "$scratch/contents")
expect_equal "owners root/root, modes 755 for folders, the program and its window's part, 644 for the rest" \
  "" "$unusual"

dpkg-deb --extract "$deb" "$scratch/root"
program=$scratch/root/usr/bin/byteloom
part=$scratch/root/$window_part
for binary in "$program" "$part"; do
  if [[ -f $binary ]]; then
    if file "$binary" | grep -q ', stripped'; then
      pass "$(basename "$binary") is stripped"
    else
      fail "$(basename "$binary") is stripped" "$(file -b "$binary")"
    fi
  fi
done

# The command line needs none of the toolkit; the window's part holds it.
if [[ -f $program ]]; then
  toolkit_needed=$(readelf --dynamic "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' |
    grep -E '^lib(Qt|X11|xcb|fontconfig|icu|dbus)' | tr '\n' ' ')
  expect_equal "the command line links no library of the toolkit" "" "$toolkit_needed"
fi

# --- dependencies: exactly the packages of the libraries the program loads --------

# The packages that hold the libraries of the program and its window's part:
# each soname looked up, in one query, in this architecture's library folders
# (a package may own it under /lib or /usr/lib).
if [[ -f $program && -f $part ]]; then
  mapfile -t sonames < <(for binary in "$program" "$part"; do readelf --dynamic "$binary"; done |
    sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' | sort -u)
  candidates=()
  for soname in "${sonames[@]}"; do
    candidates+=("/lib/$multiarch/$soname" "/usr/lib/$multiarch/$soname")
  done
  # "package:architecture: /path" for each path that a package owns.
  owners=$(dpkg-query --search "${candidates[@]}" 2>/dev/null || true)
  needed_packages=()
  unresolved=()
  for soname in "${sonames[@]}"; do
    owner=$(awk -v name="$soname" '{ n = split($NF, part, "/") } part[n] == name { split($1, p, ":"); print p[1]; exit }' <<<"$owners")
    if [[ -n $owner ]]; then
      needed_packages+=("$owner")
    else
      unresolved+=("$soname")
    fi
  done
  expect_equal "every library the program loads belongs to an installed package" "" "${unresolved[*]}"
  wanted=$(printf '%s\n' "${needed_packages[@]}" | sort -u | tr '\n' ' ')
  depends=$(field Depends)
  declared=$(tr ',' '\n' <<<"$depends" | sed 's/(.*)//; s/ //g' | grep . | sort -u | tr '\n' ' ')
  expect_equal "Depends names exactly the packages of the program's libraries" "$wanted" "$declared"
  if grep -Eq '^([a-z0-9.+-]+ \(>= [^)]+\)(, |$))+$' <<<"$depends"; then
    pass "every dependency has a lowest version (computed from the libraries' symbols)"
  else
    fail "every dependency has a lowest version (computed from the libraries' symbols)" "$depends"
  fi
fi

# --- lintian ----------------------------------------------------------------------

# --fail-on makes lintian's status the verdict; its tags are shown either way.
if [[ $run_lintian == no ]]; then
  :
elif lintian --fail-on error,warning --pedantic --display-experimental "$deb" >"$scratch/lintian" 2>&1; then
  pass "lintian: no error, no warning"
else
  fail "lintian: no error, no warning" "lintian says:"
  grep -v 'running with root privileges' "$scratch/lintian"
fi

report_tally
((report_failed == 0))
