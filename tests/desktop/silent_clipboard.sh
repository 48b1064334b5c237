#!/usr/bin/env bash
# A paste while the clipboard (or the primary selection) belongs to a program
# that never answers, on a real X server: the paste gives up after at most one
# unanswered request, pastes nothing, and the window goes on.
#
# Usage: silent_clipboard.sh PROGRAM LAYOUT_POINTS SILENT_CLIPBOARD_OWNER
# Prints one line per check and "N passed, M failed"; fails on any failure.
# shellcheck disable=SC2154 # globals that the sourced helpers set
set -Eeuo pipefail

program=$1
layout_tool=$2
owner=$3
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)

source "$root/scripts/lib/xvfb.sh"
source "$here/lib/desktop_test.sh"
source "$here/lib/clipboard.sh"
source "$here/lib/silent_owner.sh"

require_tools Xvfb openbox xdotool xclip setsid

scratch=$(mktemp -d)
xvfb_start
trap 'end_desktop_test $? xvfb_stop' EXIT
load_layout "$layout_tool"

start_program_window

for selection in clipboard primary; do
  paste_from_silent_owner "$owner" "$selection"
  if ((silent_requests == 1)); then
    pass "$selection: the paste gave up after one unanswered request (window frozen ${silent_frozen_ms} ms)"
  else
    fail "$selection: the paste gave up after one unanswered request" \
      "the owner received $silent_requests: $(tr '\n' ' ' <"$scratch/owner.log")"
  fi
  if [[ $selection == clipboard ]]; then
    # What the field held after the paste and the typed 7, copied out.
    read_clipboard
    expect_equal "clipboard: nothing was pasted" 7 "$clipboard_now"
  fi
done
if is_running "$program_pid"; then
  pass "the window goes on"
else
  fail "the window goes on" "the program ended"
fi
