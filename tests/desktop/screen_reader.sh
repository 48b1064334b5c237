#!/usr/bin/env bash
# The window with a real screen reader: Orca, speaking through
# speech-dispatcher's dummy output, drives nothing but listens while
# screen_reader.py types, tabs, commits, pastes and uses the field keys, then
# reads what Orca said from its debug log. A private X server, a private
# D-Bus session and its own accessibility bus. Usage: screen_reader.sh PROGRAM
set -euo pipefail
# Orca will not start while any other process of the same user is named orca,
# anywhere on the machine; the builds and Debian releases the test command
# checks side by side each run this test. In a process namespace of its own
# it sees only this test's processes. Where no namespace can be made, it runs
# as it is.
if [[ -z ${BYTELOOM_OWN_PROCESS_NAMESPACE:-} ]]; then
  export BYTELOOM_OWN_PROCESS_NAMESPACE=1
  own_namespace=(unshare --pid --fork --mount-proc)
  [[ $(id -u) -ne 0 ]] && own_namespace=(unshare --user --map-root-user --pid --fork --mount-proc)
  if "${own_namespace[@]}" true 2>/dev/null; then
    exec "${own_namespace[@]}" bash "$0" "$@"
  fi
fi
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/bus_walk.sh"
run_bus_walk 150 "$here/screen_reader.py" "$1" xclip orca speech-dispatcher
