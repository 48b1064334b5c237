#!/usr/bin/env bash
# The program on Wayland (weston's headless back-end, Qt's Wayland plug-in):
# its window shows with the frame the toolkit draws and folds after ten
# seconds; a user's choice of client buffers is left alone.
#
# Usage: wayland.sh PROGRAM LAYOUT_POINTS
# Prints one line per check and "N passed, M failed"; fails on any failure.
# shellcheck disable=SC2154 # globals that the sourced helpers set
set -Eeuo pipefail

program=$1
layout_tool=$2
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)

source "$root/scripts/lib/weston.sh"
source "$here/lib/desktop_test.sh"

require_tools weston weston-screenshooter convert setsid

scratch=$(mktemp -d)
weston_start 800x600
trap 'end_desktop_test $? weston_stop' EXIT
load_layout "$layout_tool"

# start_on_wayland LOG [VARIABLE=VALUE...]: starts the program on Wayland only.
start_on_wayland() {
  local log=$1
  shift
  start_group program_pid env -u DISPLAY -u QT_WAYLAND_CLIENT_BUFFER_INTEGRATION \
    QT_QPA_PLATFORM=wayland ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}" "$@" \
    "$program" >"$scratch/$log" 2>&1
}

# Sets drawn_width and drawn_height: the window as drawn, frame included.
_window_drawn() {
  local size
  size=$(weston_window_size) || return 1
  read -r drawn_width drawn_height <<<"$size"
  ((drawn_width >= layout_client_width && drawn_height >= layout_folded_height))
}
_window_drawn_height_is() {
  _window_drawn && ((drawn_height == $1))
}
_window_framed() {
  _window_drawn && ((drawn_width > layout_client_width && drawn_height > layout_client_height))
}

# maps_plugin PID: whether the process has Qt's EGL client-buffer plug-in loaded.
maps_plugin() {
  grep -q "libqt-plugin-wayland-egl" "/proc/$1/maps"
}

fold_s=$((layout_fold_delay_ms / 1000))
fold_change=$((layout_client_height - layout_folded_height))

# Weston leaves window frames to the clients, so the program keeps what the
# toolkit draws its frame with: the window shows with a title bar.
started_s=$SECONDS
start_on_wayland program.log
if wait_until $((fold_s * 10)) _window_drawn && ((SECONDS - started_s < fold_s)); then
  pass "start: the window shows"
  # The toolkit may draw the client area a frame or two before its decorations.
  if wait_until 40 _window_framed; then
    pass "start: the window has its frame and title bar (${drawn_width}x${drawn_height})"
  else
    fail "start: the window has its frame and title bar" \
      "waited for it; still drawn ${drawn_width}x${drawn_height}, the bare client area"
  fi
  start_width=$drawn_width start_height=$drawn_height
  if wait_until $(((fold_s + 20) * 10)) _window_drawn_height_is $((start_height - fold_change)); then
    pass "fold: the window is $fold_change px lower after ten seconds"
  else
    fail "fold: the window is $fold_change px lower after ten seconds" \
      "drawn ${drawn_width}x${drawn_height}, at start ${start_width}x${start_height}"
  fi
  expect_equal "fold: the width stays" "$start_width" "$drawn_width"
else
  fail "start: the window shows" \
    "waited $fold_s s for a window at least ${layout_client_width}x${layout_folded_height}; drawn: ${drawn_width:-none}x${drawn_height:-}"
fi
if grep -q . "$scratch/program.log"; then
  fail "quiet start" "the program wrote: $(head -c 300 "$scratch/program.log")"
else
  pass "quiet start"
fi
stop_groups

# The ended program's window can stay on the screen a little after its
# process has gone; the next window is measured alone once the screen is empty.
if ! wait_until 100 weston_screen_empty; then
  fail "the first window leaves the screen" "something is still drawn on the background"
  exit 1
fi

# Without client buffers, as a user may choose: no EGL, and the whole window
# still shows (Qt 6.4 leaves out its frame then, Qt 6.8 draws it all the same).
start_on_wayland chosen.log QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=none
if wait_until 100 _window_drawn; then
  if ((drawn_width >= layout_client_width && drawn_height >= layout_client_height)); then
    pass "the user's choice: the whole client area shows (${drawn_width}x${drawn_height})"
  else
    fail "the user's choice: the whole client area shows" \
      "drawn ${drawn_width}x${drawn_height}, not at least ${layout_client_width}x${layout_client_height}"
  fi
else
  fail "the user's choice: the window shows" \
    "waited for a window at least ${layout_client_width}x${layout_folded_height}; drawn: ${drawn_width:-none}x${drawn_height:-}"
fi
if is_running "$program_pid" && ! maps_plugin "$program_pid"; then
  pass "the user's choice: no EGL client buffers"
else
  fail "the user's choice: no EGL client buffers" "the EGL plug-in is loaded, or the program ended"
fi
