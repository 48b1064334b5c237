#!/usr/bin/env bash
# The window with a real screen reader: Orca, speaking through
# speech-dispatcher's dummy output, drives nothing but listens while
# screen_reader.py types, tabs, commits, pastes and uses the field keys, then
# reads what Orca said from its debug log. A private X server, a private
# D-Bus session and its own accessibility bus. Usage: screen_reader.sh PROGRAM
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
source "$root/scripts/lib/xvfb.sh"

readonly python=/usr/bin/python3
missing=()
for tool in Xvfb openbox xdotool xclip dbus-run-session /usr/libexec/at-spi-bus-launcher orca \
  speech-dispatcher "$python"; do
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
# The run stops its own processes; the time limit is for a bus or a reader
# that hangs. Stopped from outside, this script passes the signal on and waits
# for the run to clean up.
timeout -k 5 80 dbus-run-session -- "$python" "$here/screen_reader.py" "$program" &
run_pid=$!
trap 'kill -TERM "$run_pid" 2>/dev/null || true' TERM INT
status=0
wait "$run_pid" || status=$?
if ((status > 128)) && kill -0 "$run_pid" 2>/dev/null; then
  wait "$run_pid" || true
fi
exit "$status"
