# shellcheck shell=bash disable=SC2034,SC2154 # globals shared with the sourcing script
# Drives the program's window with xdotool at the client coordinates of the
# layout table, and reads what the X server knows of the window: its place,
# size, frame and the pixels of a region.
# Needs scripts/lib/processes.sh.

source "$(dirname "${BASH_SOURCE[0]}")/../../../scripts/lib/layout_table.sh"
window=""

# find_window PID TITLE_REGEX: waits, while process PID runs, for its visible
# window and stores the window's id.
find_window() {
  local tries=600
  while ((tries-- > 0)) && is_running "$1"; do
    window=$(xdotool search --onlyvisible --name "$2" 2>/dev/null | head -n 1) || true
    [[ -n $window ]] && return 0
    pause 0.05
  done
  return 1
}

window_is_active() {
  [[ $(xdotool getactivewindow 2>/dev/null) == "$window" ]]
}

# --- pointer and keys ------------------------------------------------------

# A click at the place of the one before, sooner than the toolkit's
# double-click time (400 ms without a desktop's settings), would be read as
# the second click of a double click; a single click waits that time out.
readonly double_click_ms=400
_last_click_place="" _last_click_us=0

_single_click_wait() {
  local place="$1,$2" now_us waited_ms
  now_us=${EPOCHREALTIME/./}
  waited_ms=$(((now_us - _last_click_us) / 1000))
  if [[ $place == "$_last_click_place" ]] && ((waited_ms <= double_click_ms)); then
    pause "0.$(printf '%03d' $((double_click_ms + 20 - waited_ms)))"
  fi
}

_clicked_at() {
  _last_click_place="$1,$2" _last_click_us=${EPOCHREALTIME/./}
}

# _clicks_passed_on PRESSES: returns once the window manager has passed the
# last PRESSES presses on to the program. Openbox holds a click on a window
# until it has focused and raised it, and does not hold keys: without this
# wait, a key sent on a busy machine overtakes the click and lands in the field
# that had the focus before it (window_manager_sync.cpp tells how).
_clicks_passed_on() {
  if ! "$desktop_tools_dir/window_manager_sync" "$1"; then
    echo "window_driver.sh: the click was not passed on to the program" >&2
    return 1
  fi
}

# click_at X Y [BUTTON]: a press and a release, of the left button unless
# BUTTON (X's number: 2 is the middle one) says otherwise. xdotool's own click
# command waits a tenth of a second after every click, which adds up to a
# quarter of the day's run time.
click_at() {
  local button=${3:-1}
  _single_click_wait "$1" "$2"
  xdotool mousemove --window "$window" "$1" "$2" mousedown "$button" mouseup "$button"
  _clicks_passed_on 1
  _clicked_at "$1" "$2"
}

double_click_at() {
  _single_click_wait "$1" "$2"
  xdotool mousemove --window "$window" "$1" "$2" click --repeat 2 1
  _clicks_passed_on 2
  _clicked_at "$1" "$2"
}

move_pointer_to() {
  xdotool mousemove --window "$window" "$1" "$2"
}

# centre_of NAME: sets point_x and point_y to the middle of a component.
centre_of() {
  point_x=$((comp_left[$1] + comp_width[$1] / 2))
  point_y=$((comp_top[$1] + comp_height[$1] / 2))
}

click() {
  centre_of "$1"
  click_at "$point_x" "$point_y"
}

# The entry field that lies over a group cell: the one inside its rows.
field_over_cell() {
  local field
  for field in edtHex edtHexLittleEndian; do
    if ((comp_top[$field] > comp_top[$1] &&
      comp_top[$field] + comp_height[$field] < comp_top[$1] + comp_height[$1])); then
      echo "$field"
      return
    fi
  done
  return 1
}

# cell_point CELL upper|lower|covered: sets point_x and point_y to the middle
# of the strip of the cell that shows above or below its field, or to the
# part of the cell that the field covers.
cell_point() {
  local field cell_bottom field_bottom
  field=$(field_over_cell "$1")
  cell_bottom=$((comp_top[$1] + comp_height[$1]))
  field_bottom=$((comp_top[$field] + comp_height[$field]))
  point_x=$((comp_left[$1] + comp_width[$1] / 2))
  case $2 in
    upper) point_y=$(((comp_top[$1] + comp_top[$field]) / 2)) ;;
    lower) point_y=$(((field_bottom + cell_bottom) / 2)) ;;
    covered) point_y=$((comp_top[$field] + comp_height[$field] / 2)) ;;
  esac
}

# press KEY...: key strokes (X keysym names) to the window with the focus.
press() {
  xdotool key --delay 20 "$@"
}

type_text() {
  xdotool type --delay 20 "$1"
}

# --- what the X server knows ------------------------------------------------

# Sets client_x, client_y (on the screen), client_width and client_height.
read_client_geometry() {
  local info line
  info=$(xwininfo -id "$window")
  while read -r line; do
    case $line in
      "Absolute upper-left X:"*) client_x=${line##* } ;;
      "Absolute upper-left Y:"*) client_y=${line##* } ;;
      "Width:"*) client_width=${line##* } ;;
      "Height:"*) client_height=${line##* } ;;
    esac
  done <<<"$info"
}

client_height_is() {
  read_client_geometry
  [[ $client_height == "$1" ]]
}

# Sets frame_left, frame_right, frame_top and frame_bottom: the window
# manager's decorations around the client area.
read_frame_extents() {
  local line
  line=$(xprop -id "$window" _NET_FRAME_EXTENTS)
  [[ $line == *=* ]] || return 1
  IFS=', ' read -r frame_left frame_right frame_top frame_bottom <<<"${line#*= }"
}

# Sets size_minimum and size_maximum ("W by H") from the window's size hints.
read_size_hints() {
  local hints
  hints=$(xprop -id "$window" WM_NORMAL_HINTS)
  size_minimum=$(sed -n 's/^.*program specified minimum size: *//p' <<<"$hints")
  size_maximum=$(sed -n 's/^.*program specified maximum size: *//p' <<<"$hints")
}

# look_at X Y WIDTH HEIGHT: sets look_colours (distinct colours) and
# look_hash (a digest of the pixels) for a region of the client area.
look_at() {
  local summary
  summary=$(import -silent -window "$window" -crop "${3}x${4}+${1}+${2}" +repage \
    -format '%k %#' info:)
  read -r look_colours look_hash <<<"$summary"
}

# A region's look once it has stopped changing (hover and repaint settled).
_look_previous=""
_look_is_steady() {
  look_at "$@"
  [[ $look_hash == "$_look_previous" ]] && return 0
  _look_previous=$look_hash
  return 1
}

steady_look_at() {
  _look_previous=""
  wait_until 40 _look_is_steady "$@"
}
