# shellcheck shell=bash
# A Python script that walks the program over AT-SPI, run on a private X server
# in a private D-Bus session, where it starts its own accessibility bus.

source "$(dirname "${BASH_SOURCE[0]}")/../../../scripts/lib/xvfb.sh"

# Debian's Python, where python3-pyatspi installs; another python3 may come first on PATH.
readonly bus_walk_python=/usr/bin/python3
# Where the scripts find what they share (atspi_tree.py, processes.py).
bus_walk_modules=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../lib" && pwd)
readonly bus_walk_modules

# run_bus_walk LIMIT_S SCRIPT PROGRAM [TOOL...]: runs SCRIPT PROGRAM and exits
# with its status. The script stops its own processes; the time limit is for a
# bus or a reader that hangs. Stopped from outside, this passes the signal on
# (timeout hands it to the script) and waits for the script to clean up.
run_bus_walk() {
  local limit=$1 script=$2 program=$3 tool missing=()
  shift 3
  for tool in Xvfb openbox xdotool dbus-run-session /usr/libexec/at-spi-bus-launcher \
    "$bus_walk_python" "$@"; do
    command -v "$tool" >/dev/null || missing+=("$tool")
  done
  [[ -x $bus_walk_python ]] && ! "$bus_walk_python" -c 'import pyatspi' 2>/dev/null &&
    missing+=(python3-pyatspi)
  if ((${#missing[@]} > 0)); then
    echo "FAIL - tools: missing ${missing[*]} (scripts/install-deps.sh installs them)"
    exit 1
  fi

  xvfb_start 1280x1024x24
  export XDG_RUNTIME_DIR
  XDG_RUNTIME_DIR=$(mktemp -d)
  trap 'xvfb_stop; rm -rf "$XDG_RUNTIME_DIR"' EXIT
  timeout -k 5 "$limit" env PYTHONPATH="$bus_walk_modules${PYTHONPATH:+:$PYTHONPATH}" \
    dbus-run-session -- "$bus_walk_python" "$script" "$program" &
  bus_walk_pid=$!
  trap 'kill -TERM "$bus_walk_pid" 2>/dev/null || true' TERM INT
  local status=0
  wait "$bus_walk_pid" || status=$?
  # A signal interrupts the first wait; the second waits for the script's end.
  if ((status > 128)) && kill -0 "$bus_walk_pid" 2>/dev/null; then
    wait "$bus_walk_pid" || true
  fi
  exit "$status"
}
