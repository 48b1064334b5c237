#!/usr/bin/env bash
# The window with a real screen reader: Orca, speaking through
# speech-dispatcher's dummy output, drives nothing but listens while
# screen_reader.py types, tabs, commits, pastes and uses the field keys, then
# reads what Orca said from its debug log. A private X server, a private
# D-Bus session and its own accessibility bus. Usage: screen_reader.sh PROGRAM
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/bus_walk.sh"
run_bus_walk 150 "$here/screen_reader.py" "$1" xclip orca speech-dispatcher
