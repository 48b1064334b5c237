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

# text_look NAME COMPONENT: sets text_colours (distinct grays of the
# component's inside, its ground among them) and text_cores (the mean gray of
# the darkest tenth of its ink, 0 black to 255 white) in shot NAME.
text_look() {
  local inset=2
  read -r text_colours text_cores < <(convert "$scratch/$1.png" \
    -crop "$(($(_shot_px "${comp_width[$2]}") - 2 * inset))x$(($(_shot_px "${comp_height[$2]}") - 2 * inset))+$(($(_shot_px "${comp_left[$2]}") + inset))+$(($(_shot_px "${comp_top[$2]}") + inset))" \
    +repage -colorspace gray -depth 8 txt:- |
    awk -F'[(),]' 'NR > 1 { print $3 + 0 }' | sort -n |
    awk '{ grays[n++] = $1; count[$1]++ }
      END {
        for (gray in count) { colours++; if (count[gray] > count[ground] + 0) ground = gray }
        for (i = 0; i < n; i++) if (grays[i] != ground) ink[m++] = grays[i]
        tenth = int(m / 10); if (tenth < 1) tenth = 1
        for (i = 0; i < tenth; i++) sum += ink[i]
        print colours, int(sum / tenth)
      }')
}

# at_least NAME MINIMUM ACTUAL
at_least() {
  if (($3 >= $2)); then
    pass "$1: $3"
  else
    fail "$1" "$3, at least $2 wanted"
  fi
}

# check_shot_look TITLE NAME [HEIGHT]: shot NAME is the client area at
# $shot_scale (HEIGHT layout pixels high, by default the height it opens
# with), and its text at 1 crisp strokes of one colour, drawn from the built-in
# face's bitmaps; on a scaled screen antialiased outlines whose cores stay dark.
check_shot_look() {
  local component height=${3:-$layout_client_height}
  expect_equal "$1: the client area (width x height)" \
    "$(_shot_px "$layout_client_width")x$(_shot_px "$height")" \
    "$(identify -format '%wx%h' "$scratch/$2.png")"
  for component in lblHexLittleEndian edtHex lblCompanyName; do
    text_look "$2" "$component"
    if [[ $shot_scale == 1 ]]; then
      expect_equal "$1: $component's text is crisp: its ground and one ink (grays)" 2 "$text_colours"
    else
      at_least "$1: $component's text is antialiased (grays)" 8 "$text_colours"
      at_least "$1: $component's strokes are dark (255 - gray of the darkest tenth)" \
        200 "$((255 - text_cores))"
    fi
  done
}
