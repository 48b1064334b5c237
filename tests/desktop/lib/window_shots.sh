# shellcheck shell=bash disable=SC2034,SC2154 # globals shared with the sourcing script
# Pictures of the window on the test's X server. Each shot starts the program
# with the environment given, converts "255" so that all three fields hold
# text, takes the client area before the contact panel folds away, and ends
# the program. Needs $program, $scratch (with $scratch/runtime), the layout
# (load_layout) and desktop_test.sh.

# The device pixels per layout pixel of the program being shot (its QT_SCALE_FACTOR).
shot_scale=1

# _shot_px N: layout pixels N at the shot's scale, in whole device pixels.
_shot_px() {
  local scaled
  scaled=$(awk -v n="$1" -v k="$shot_scale" 'BEGIN { printf "%d", n * k + 0.5 }')
  echo "$scaled"
}

# Enter's result is on the screen once both hexadecimal fields show digits:
# the program sets all three fields in one step and repaints them together.
_shot_field_drawn() {
  look_at "$(_shot_px "${comp_left[$1]}")" "$(_shot_px "${comp_top[$1]}")" \
    "$(_shot_px "${comp_width[$1]}")" "$(_shot_px "${comp_height[$1]}")" &&
    ((look_colours > 1))
}
_shot_conversion_drawn() {
  _shot_field_drawn edtHex && _shot_field_drawn edtHexLittleEndian
}
_shot_window_gone() {
  ! xwininfo -id "$window" >/dev/null 2>&1
}

# shoot_window NAME [ENV...]: writes $scratch/NAME.png, the client area with
# 255 converted, of the program started with ENV. Ends every process group
# the test has started.
shoot_window() {
  local name=$1 program_pid
  shift
  start_group program_pid env -u WAYLAND_DISPLAY -u QT_IM_MODULE -u XMODIFIERS QT_QPA_PLATFORM=xcb \
    XDG_RUNTIME_DIR="$scratch/runtime" ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}" "$@" \
    "$program" </dev/null >"$scratch/$name.log" 2>&1
  window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$program_pid" --name '^Byteloom$' | head -n 1)
  if [[ -z $window ]]; then
    fail "$name: start" "no window titled Byteloom appeared"
    return 1
  fi
  xdotool windowactivate --sync "$window" windowfocus --sync "$window"
  xdotool type --delay 20 "255"
  xdotool key Return
  if ! wait_until 100 _shot_conversion_drawn; then
    fail "$name: Enter converts 255" "waited 5 s; the hexadecimal fields are still blank"
    return 1
  fi
  import -window "$window" "$scratch/$name.png"
  stop_groups
  # The next program's window opens at the same place: none of this one may be left.
  if ! wait_until 100 _shot_window_gone; then
    fail "$name: the window closes with its program" "window $window still exists after 5 s"
    return 1
  fi
}
