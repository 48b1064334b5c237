#!/usr/bin/env bash
# The Debian package as a user gets it: checked (check_deb.sh), installed with
# apt-get, put through the package's autopkgtest (its command line, and the
# installed program started the way its launcher entry's Exec line says and
# put through the desktop test's day: installed_program_test.sh), then purged
# again together with whatever the install pulled in, so that the machine
# keeps the packages it had. The purge runs however the test ends.
# A byteloom that the machine already has is the user's: then nothing is
# installed or removed, and the test says so and stops after the checks.
#
# Usage: installed_package_test.sh PACKAGE.deb SOURCE.dsc
# Needs root, or sudo, for apt-get; autopkgtest runs its tests as root.
set -Eeuo pipefail

deb=$(realpath "$1")
dsc=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)

app_id=org.example.Byteloom
sudo_cmd=()
[[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
# apt-get's messages in English: the test reads which packages it adds.
apt_get=("${sudo_cmd[@]}" env LC_ALL=C DEBIAN_FRONTEND=noninteractive
  apt-get -y -o DPkg::Lock::Timeout=900)

say() { echo "== package: $*"; }

# Installed packages, one "name:architecture" a line, sorted.
installed_packages() {
  dpkg-query --show --showformat='${db:Status-Status} ${binary:Package}\n' |
    awk '$1 == "installed" { print $2 }' | LC_ALL=C sort
}

# byteloom's state in dpkg: empty or "not-installed" when the machine lacks it.
byteloom_state() {
  dpkg-query --show --showformat='${db:Status-Status} ${Version}' byteloom 2>/dev/null || true
}

say "checking $(basename "$deb")"
bash "$here/check_deb.sh" "$deb"

existing=$(byteloom_state)
if [[ -n $existing && $existing != not-installed* ]]; then
  say "SKIPPED installing, running and removing the package: byteloom is already on this" \
    "machine ($existing), and the test leaves that install alone." \
    "Remove it (apt-get purge byteloom) to run this test."
  exit 0
fi

scratch=$(mktemp -d)
installed_before=$scratch/installed-before
installed_packages >"$installed_before"
# apt-get reads local packages as its own unprivileged user.
chmod 755 "$scratch"
install -m 644 "$deb" "$scratch/"
local_deb=$scratch/$(basename "$deb")

# The packages that apt-get's install added, from its list of new ones
# (byteloom and what it pulled in). Others may install packages on the same
# machine meanwhile; those are not the test's to remove.
added_packages() {
  [[ -f $scratch/install.log ]] || return 0
  awk '/^The following NEW packages will be installed:/ { listing = 1; next }
       listing && /^  / { for (i = 1; i <= NF; i++) print $i; next }
       { listing = 0 }' "$scratch/install.log"
}

# The state of each package named, one "state name" a line.
package_states() {
  local package
  for package in "$@"; do
    echo "$(dpkg-query --show --showformat='${db:Status-Status}' "$package" 2>/dev/null ||
      echo not-installed) $package"
  done
}

# Purges byteloom, in whatever state a failed install left it, and what its
# install added, then checks that none of them is left and that the machine's
# other packages are as before.
restore_machine() {
  local status=$? package added=(byteloom) left_over
  trap - EXIT INT TERM
  set +e
  # autopkgtest ends its tests, and they clean up after themselves, on TERM.
  if [[ -n ${autopkgtest_pid:-} ]]; then
    kill -TERM "$autopkgtest_pid" 2>/dev/null
    wait "$autopkgtest_pid" 2>/dev/null
  fi
  for package in $(added_packages); do
    [[ $package == byteloom || $package == byteloom:* ]] || added+=("$package")
  done
  say "removing what the test installed: ${added[*]}"
  if ! "${apt_get[@]}" purge "${added[@]}" >"$scratch/purge.log" 2>&1; then
    cat "$scratch/purge.log"
    "${sudo_cmd[@]}" dpkg --purge byteloom
  fi
  left_over=$(package_states "${added[@]}" | grep -v '^not-installed ')
  if [[ -n $left_over ]]; then
    echo "FAIL - packages the test installed are still there: $left_over"
    status=1
  elif [[ -e /usr/bin/byteloom || -e /usr/share/applications/$app_id.desktop ]]; then
    echo "FAIL - files of byteloom are left after the purge"
    status=1
  else
    say "removed; the machine is without byteloom again"
  fi
  # Not the test's doing if someone else installed or removed packages meanwhile.
  if ! LC_ALL=C diff "$installed_before" <(installed_packages) >"$scratch/changed"; then
    say "note: other packages changed while the test ran:"
    cat "$scratch/changed"
  fi
  rm -rf "$scratch"
  exit "$status"
}
trap restore_machine EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

say "installing with apt-get"
if ! "${apt_get[@]}" install --no-install-recommends "$local_deb" >"$scratch/install.log" 2>&1; then
  cat "$scratch/install.log"
  echo "FAIL - apt-get could not install $(basename "$deb")"
  exit 1
fi

# The installed files: each one the package lists is on disk.
missing=$(dpkg-query --listfiles byteloom | while read -r path; do
  [[ -e $path ]] || echo "$path"
done)
if [[ -n $missing ]]; then
  echo "FAIL - files of the package are missing after the install: $missing"
  exit 1
fi

# The package's own tests on the installed package, run by autopkgtest's own
# runner on this machine (debian/tests/control: the command line, and the
# window on Xvfb). What they depend on is installed already (install-deps.sh
# plain-test), so autopkgtest adds no package of its own.
say "running the package's autopkgtest"
# In the background, so that a signal to this script ends it at once (bash
# would hold the signal until a foreground command ends).
autopkgtest --output-dir "$scratch/autopkgtest" "$dsc" "$local_deb" -- null \
  >"$scratch/autopkgtest.log" 2>&1 &
autopkgtest_pid=$!
autopkgtest_status=0
wait "$autopkgtest_pid" || autopkgtest_status=$?
autopkgtest_pid=""
if ((autopkgtest_status != 0)); then
  cat "$scratch/autopkgtest.log"
  echo "FAIL - the package's autopkgtest failed (status $autopkgtest_status)"
  exit 1
fi
grep -E '^(command-line|window) ' "$scratch/autopkgtest/summary"
say "the installed package passed"
