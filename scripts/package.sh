#!/usr/bin/env bash
# Builds the Debian source and binary packages with Debian's own tools:
# package.sh DIR
# Copies the project's files into DIR/byteloom-VERSION, gives the changelog's
# newest entry the version and the release this machine is (1.0.0~deb12u1 for
# bookworm, 1.0.0~deb13u1 for trixie), and runs dpkg-buildpackage there.
# The .dsc, the source tarball, the .deb and -dbgsym .deb, the .buildinfo and
# the .changes land in DIR; prints the path of the .changes.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:?usage: package.sh DIR}
source "$root/scripts/lib/debian_release.sh"

for tool in dpkg-buildpackage dh; do
  if ! command -v "$tool" >/dev/null; then
    echo "package.sh: $tool is missing (scripts/install-deps.sh installs what the package build needs)" >&2
    exit 1
  fi
done

project_version=$(sed -n '1s/^byteloom (\([^)~]*\)).*/\1/p' "$root/debian/changelog")
version=$project_version$package_revision
source_dir=$dir/byteloom-$version
# A previous run's files must not be taken for this one's.
rm -rf "$source_dir" "$dir"/byteloom_"$project_version"[~_]*
mkdir -p "$source_dir"
# The files git knows, and new ones it does not ignore: never a build tree.
if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git -C "$root" ls-files -z --cached --others --exclude-standard |
    (cd "$root" && tar --null -T - -cf -) | tar -C "$source_dir" -xf -
else
  tar -C "$root" --exclude='./build*' -cf - . | tar -C "$source_dir" -xf -
fi
# The newest entry keeps its text and date (the date is the packages' file
# times): only its version and distribution name this release.
sed -i "1s/^byteloom ([^)]*) [a-z-]*;/byteloom ($version) $debian_codename;/" \
  "$source_dir/debian/changelog"

(cd "$source_dir" && dpkg-buildpackage --build=source,binary --no-sign) >"$dir/build.log" 2>&1 || {
  echo "package.sh: dpkg-buildpackage failed; the end of $dir/build.log:" >&2
  tail -n 40 "$dir/build.log" >&2
  exit 1
}
changes=("$dir"/byteloom_"${version}"_*.changes)
if [[ ${#changes[@]} -ne 1 || ! -f ${changes[0]} ]]; then
  echo "package.sh: dpkg-buildpackage made no single .changes in $dir:" >&2
  tail -n 30 "$dir/build.log" >&2
  exit 1
fi
realpath "${changes[0]}"
