#!/usr/bin/env bash
# The window as a screen reader finds it: the real program on a private X
# server, in a private D-Bus session with its own accessibility bus, walked by
# accessibility_tree.py. Usage: accessibility.sh PROGRAM
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
source "$root/scripts/lib/xvfb.sh"

# Debian's Python, where python3-pyatspi installs; another python3 may come first on PATH.
readonly python=/usr/bin/python3
missing=()
for tool in Xvfb openbox xdotool dbus-run-session /usr/libexec/at-spi-bus-launcher "$python"; do
  command -v "$tool" >/dev/null || missing+=("$tool")
done
[[ -x $python ]] && ! "$python" -c 'import pyatspi' 2>/dev/null && missing+=(python3-pyatspi)
if ((${#missing[@]} > 0)); then
  echo "FAIL - tools: missing ${missing[*]} (scripts/install-deps.sh installs them)"
  exit 1
fi

xvfb_start 1280x1024x24
export XDG_RUNTIME_DIR
XDG_RUNTIME_DIR=$(mktemp -d)
trap 'xvfb_stop; rm -rf "$XDG_RUNTIME_DIR"' EXIT
# The walk stops its own processes; the time limit is for a bus that hangs.
# Stopped from outside, this script passes the signal on (timeout hands it to
# the walk) and waits for the walk to clean up.
timeout -k 5 100 dbus-run-session -- "$python" "$here/accessibility_tree.py" "$program" &
walk_pid=$!
trap 'kill -TERM "$walk_pid" 2>/dev/null || true' TERM INT
status=0
wait "$walk_pid" || status=$?
# A signal interrupts the first wait; the second waits for the walk's end.
if ((status > 128)) && kill -0 "$walk_pid" 2>/dev/null; then
  wait "$walk_pid" || true
fi
exit "$status"
