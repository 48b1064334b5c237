#!/usr/bin/env bash
# The installed Byteloom as a user meets it: its launcher entry valid, its
# manual page found, its command line and version, and the program started
# the way the launcher entry's Exec line says and put through the desktop
# test's day (tests/desktop/user_day.sh). The package's autopkgtest runs it
# (debian/tests/window).
#
# Usage: installed_program_test.sh LAYOUT_POINTS
# shellcheck disable=SC2154 # exec_argv is set by desktop_exec.sh
set -Eeuo pipefail

layout_tool=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
# shellcheck source=SCRIPTDIR/lib/desktop_exec.sh
source "$here/lib/desktop_exec.sh"

app_id=org.example.Byteloom
say() { echo "== installed program: $*"; }
scratch=$(mktemp -d)
day_pid=""
# The day cleans up after itself (its own programs, its X server) on TERM.
finish() {
  local status=$?
  trap - EXIT INT TERM
  if [[ -n $day_pid ]]; then
    kill -TERM "$day_pid" 2>/dev/null
    wait "$day_pid" 2>/dev/null
  fi
  rm -rf "$scratch"
  exit "$status"
}
trap finish EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

desktop_file=/usr/share/applications/$app_id.desktop
if ! validation=$(desktop-file-validate "$desktop_file" 2>&1) || [[ -n $validation ]]; then
  echo "FAIL - desktop-file-validate finds faults in the installed $desktop_file: $validation"
  exit 1
fi
if [[ $(man --where byteloom 2>/dev/null) != /usr/share/man/man1/byteloom.1.gz ]]; then
  echo "FAIL - man does not find the installed manual page byteloom(1)"
  exit 1
fi
# The command line of the installed program, without a display.
printed=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM /usr/bin/byteloom --print 255 2>&1) || true
if [[ $printed != $'255\n00000000000000FF\nFF00000000000000' ]]; then
  echo "FAIL - the installed byteloom --print 255 writes: $printed"
  exit 1
fi
# ... which maps no library of the toolkit (Qt, X11, fontconfig, ICU, D-Bus).
loaded=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LD_DEBUG=libs /usr/bin/byteloom \
  --print 255 2>&1 >/dev/null | grep -o 'calling init: [^ ]*' || true)
if ! grep -q 'libc\.so' <<<"$loaded" ||
  grep -Eq 'libQt|libX11|libxcb|libfontconfig|libicu|libdbus' <<<"$loaded"; then
  echo "FAIL - the installed byteloom --print 255 maps these libraries: $(tr '\n' ' ' <<<"$loaded")"
  exit 1
fi
# The window's part is found where the package put it: without a display, it
# is the part that says so.
said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM /usr/bin/byteloom 2>&1) || true
if [[ $said != "byteloom: no graphical display found"* ]]; then
  echo "FAIL - the installed byteloom without a display says: $said"
  exit 1
fi
version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM /usr/bin/byteloom --version 2>&1) || true
# The package's version without the release it is built for (~deb12u1).
package_version=$(dpkg-query -W -f='${Version}' byteloom)
if [[ $version != "byteloom ${package_version%%~*}" ]]; then
  echo "FAIL - the installed byteloom --version says '$version', not the package's version" \
    "($package_version)"
  exit 1
fi

# Started as a launcher starts it: the Exec line's words, the program found on PATH.
desktop_exec_argv "$desktop_file"
found=$(command -v "${exec_argv[0]}" || true)
if [[ $found != /usr/bin/byteloom ]]; then
  echo "FAIL - the Exec line's program '${exec_argv[0]}' is '${found:-not found}' on PATH, not /usr/bin/byteloom"
  exit 1
fi
launcher=$scratch/launch-as-desktop-entry
{
  echo '#!/bin/sh'
  echo "# Exec line of $desktop_file"
  printf 'exec'
  printf ' %q' "${exec_argv[@]}"
  echo
} >"$launcher"
chmod 755 "$launcher"
say "running the desktop test on the installed program, started as: ${exec_argv[*]}"
# In the background, so that a signal to this script ends the day at once
# (bash would hold the signal until a foreground command ends).
bash "$root/tests/desktop/user_day.sh" "$launcher" "$layout_tool" &
day_pid=$!
wait "$day_pid"
day_pid=""
say "the installed program passed"
