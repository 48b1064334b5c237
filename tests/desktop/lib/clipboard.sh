# shellcheck shell=bash disable=SC2034,SC2154 # globals shared with the sourcing script
# The X clipboard seen from outside the program: what it holds, a stand-in
# owner (an xclip server) that serves a known text until another client takes
# the clipboard, and copy_with, which tells what an action put there.
# Needs scripts/lib/processes.sh and a scratch directory in $scratch.

clipboard_now=""
copied=""
_clipboard_serial=0

# Sets clipboard_now to the clipboard's text; empty when nobody owns it.
read_clipboard() {
  clipboard_now=$(timeout 3 xclip -selection clipboard -o 2>/dev/null) || clipboard_now=""
}

clipboard_is() {
  read_clipboard
  [[ $clipboard_now == "$1" ]]
}

clipboard_is_not() {
  read_clipboard
  [[ $clipboard_now != "$1" ]]
}

# selection_is SELECTION TEXT: whether the X selection (clipboard, primary)
# holds TEXT, to the byte (a trailing line break included: the dot behind it
# keeps the command substitution from dropping it).
selection_is() {
  local held
  held=$(timeout 3 xclip -selection "$1" -o 2>/dev/null; printf .)
  [[ ${held%.} == "$2" ]]
}

# serve_clipboard TEXT [SELECTION]: owns the clipboard (or the given X
# selection) with TEXT until another client takes it.
serve_clipboard() {
  local selection=${2:-clipboard} file="$scratch/clipboard.$((++_clipboard_serial))" server_pid
  printf '%s' "$1" >"$file"
  start_group server_pid xclip -quiet -selection "$selection" -i "$file" >/dev/null 2>&1
  if ! wait_until 100 selection_is "$selection" "$1"; then
    echo "clipboard.sh: xclip did not take the $selection selection" >&2
    return 1
  fi
}

# copy_with ACTION...: puts a marker on the clipboard, runs ACTION and sets
# copied to whatever replaced the marker, or "(nothing copied)".
copy_with() {
  local marker="desktop-test-marker-$((_clipboard_serial + 1))"
  serve_clipboard "$marker"
  "$@"
  if wait_until 100 clipboard_is_not "$marker"; then
    copied=$clipboard_now
  else
    copied="(nothing copied)"
  fi
}
