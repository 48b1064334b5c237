#!/usr/bin/env bash
# The window as a screen reader finds it: the real program on a private X
# server, in a private D-Bus session with its own accessibility bus, walked by
# accessibility_tree.py. Usage: accessibility.sh PROGRAM
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/bus_walk.sh"
run_bus_walk 100 "$here/accessibility_tree.py" "$1"
