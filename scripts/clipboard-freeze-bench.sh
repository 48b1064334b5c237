#!/usr/bin/env bash
# How long Byteloom's window stays frozen when a paste meets a clipboard owner
# that never answers. Starts the program on a private X server, lets
# silent_clipboard_owner hold the selection, pastes into edtDec (Shift+Insert
# for the clipboard, the middle button for the primary selection), and prints
# how many requests the owner received and how many milliseconds passed from
# the first of them until the window handled the keys typed behind the paste.
# Usage: clipboard-freeze-bench.sh [-r ROUNDS] [PROGRAM [LAYOUT_POINTS SILENT_CLIPBOARD_OWNER]]
# The three programs default to those of build-test.
# shellcheck disable=SC2154 # globals that the sourced helpers set
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/lib/xvfb.sh"
source "$root/tests/desktop/lib/window_driver.sh"
source "$root/tests/desktop/lib/silent_owner.sh"

rounds=3
while getopts "r:" option; do
  case $option in
    r) rounds=$OPTARG ;;
    *) echo "usage: $0 [-r ROUNDS] [PROGRAM [LAYOUT_POINTS SILENT_CLIPBOARD_OWNER]]" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
build=$root/build-test
program=${1:-$build/src/program/byteloom}
layout_tool=${2:-$build/tests/desktop/layout_points}
owner=${3:-$build/tests/desktop/silent_clipboard_owner}
for tool in "$program" "$layout_tool" "$owner"; do
  [[ -x $tool ]] || { echo "clipboard-freeze-bench: $tool is missing (build build-test first)" >&2; exit 1; }
done

xvfb_start
scratch=$(mktemp -d)
trap 'stop_groups; xvfb_stop; rm -rf "$scratch"' EXIT
load_layout "$layout_tool"
mkdir -m 700 "$scratch/runtime"
start_group program_pid env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$scratch/runtime" \
  "$program" >/dev/null 2>&1
find_window "$program_pid" '^Byteloom$' || { echo "clipboard-freeze-bench: no window" >&2; exit 1; }
wait_until 100 window_is_active

for ((round = 1; round <= rounds; round++)); do
  for selection in clipboard primary; do
    paste_from_silent_owner "$owner" "$selection"
    printf '%-9s round %d: %d request(s) to the owner, window frozen %s ms\n' \
      "$selection" "$round" "$silent_requests" "${silent_frozen_ms:-0}"
  done
done
