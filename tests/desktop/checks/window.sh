# shellcheck shell=bash disable=SC2154 # globals of the sourcing script and helpers
# The window itself: its place and size under the window manager, the
# direction indicator, the contact panel that folds away and the panel button,
# and closing.

# frame_corner_is X,Y: whether the window manager has framed the window and
# the frame's top-left corner is at X,Y (the program places the window again
# once it is framed, so the corner may settle a moment after the window shows).
frame_corner_is() {
  read_frame_extents || return 1
  read_client_geometry
  frame_corner="$((client_x - frame_left)),$((client_y - frame_top))"
  [[ $frame_corner == "$1" ]]
}

check_window_at_start() {
  read_client_geometry
  expect_equal "window: client area ${layout_client_width}x${layout_client_height} at start" \
    "${layout_client_width}x${layout_client_height}" "${client_width}x${client_height}"
  frame_corner="no _NET_FRAME_EXTENTS"
  if wait_until 100 frame_corner_is "$layout_left,$layout_top"; then
    pass "window: frame's top-left corner at $layout_left,$layout_top"
  else
    fail "window: frame's top-left corner at $layout_left,$layout_top" \
      "waited 5 s; the corner is at $frame_corner"
  fi
  read_size_hints
  expect_equal "window: fixed size (minimum = maximum = client area)" \
    "$client_width by $client_height|$client_width by $client_height" \
    "$size_minimum|$size_maximum"

  look_at_indicator
  expect_equal "indicator: blank at start (one colour)" 1 "$look_colours"
  look_at_panel_button
  expect_equal "panel button: hidden at start (its place is one colour)" 1 "$look_colours"
  # Hidden, it must not react; the height is checked once a later copy shows
  # that the program has handled this click.
  click btnAbout
}

# Needs the last key typed in edtDec. Backspace sets the indicator like a
# typed character and commits nothing.
check_indicator() {
  if wait_until 20 indicator_shows_other_than ""; then
    pass "indicator: a symbol after typing in edtDec"
  else
    fail "indicator: a symbol after typing in edtDec" "the region still has $look_colours colour(s)"
  fi
  local decimal_symbol=$look_hash

  click edtHex
  press End BackSpace
  if wait_until 40 indicator_shows_other_than "$decimal_symbol"; then
    pass "indicator: another symbol after Backspace in edtHex"
  else
    fail "indicator: another symbol after Backspace in edtHex" "unchanged"
  fi
  local hex_symbol=$look_hash

  click edtDec
  press End BackSpace
  if wait_until 40 indicator_shows "$decimal_symbol"; then
    pass "indicator: the decimal symbol again after Backspace in edtDec"
  else
    fail "indicator: the decimal symbol again after Backspace in edtDec" "it differs"
  fi

  click edtHexLittleEndian
  press End BackSpace
  if wait_until 40 indicator_shows "$hex_symbol"; then
    pass "indicator: the hexadecimal symbol after Backspace in edtHexLittleEndian"
  else
    fail "indicator: the hexadecimal symbol after Backspace in edtHexLittleEndian" "it differs"
  fi
}

# Sets first_height_change_ms to when the fold watcher first saw the client
# height change (milliseconds after start), or to "none", and
# first_changed_height to the height it saw then.
read_first_height_change() {
  first_height_change_ms=none first_changed_height=none
  [[ -s $scratch/folded_after_ms ]] &&
    read -r first_height_change_ms first_changed_height <"$scratch/folded_after_ms"
  return 0
}

first_height_change_known() {
  read_first_height_change
  [[ $first_height_change_ms != none ]]
}

# Needs the click on the hidden panel button handled before the fold could
# come. On a busy machine the fold may have come since; then the height's
# first change must be the fold's, not the click's.
check_hidden_panel_button_did_nothing() {
  local name="panel button: a click on its place before the fold does nothing"
  read_client_geometry
  if [[ $client_height == "$layout_client_height" ]]; then
    pass "$name"
  elif ! wait_until 100 first_height_change_known; then
    fail "$name" "height $client_height, and the fold watcher saw no change within 5 s"
  elif [[ $first_changed_height == "$layout_folded_height" ]] &&
    ((first_height_change_ms >= layout_fold_delay_ms)); then
    pass "$name (the timer has folded the panel since, $first_height_change_ms ms after start)"
  else
    fail "$name" "the client height became $first_changed_height $first_height_change_ms ms after start"
  fi
}

# panel_button_to HEIGHT ORDINAL: clicks the panel button, expects the client
# height, then looks at the button with the pointer off it.
panel_button_to() {
  click btnAbout
  if wait_until 100 client_height_is "$1"; then
    pass "panel button: $2 click gives client height $1"
  else
    fail "panel button: $2 click gives client height $1" "height $client_height"
  fi
  rest_pointer
  look_at_panel_button
}

check_fold_and_panel_button() {
  local tries=$(((layout_fold_delay_ms + 30000) / 50))
  if wait_until "$tries" client_height_is "$layout_folded_height"; then
    pass "fold: client height $layout_folded_height after the timer"
  else
    fail "fold: client height $layout_folded_height after the timer" "height $client_height"
  fi
  local folded_after_ms
  read_first_height_change
  folded_after_ms=$first_height_change_ms
  if [[ $folded_after_ms =~ ^[0-9]+$ ]] && ((folded_after_ms >= layout_fold_delay_ms)); then
    pass "fold: not before $layout_fold_delay_ms ms after start"
  else
    fail "fold: not before $layout_fold_delay_ms ms after start" \
      "the client height changed $folded_after_ms ms after the program was launched"
  fi
  read_frame_extents
  expect_equal "fold: frame's corner and client width stay" \
    "$layout_left,$layout_top $layout_client_width" \
    "$((client_x - frame_left)),$((client_y - frame_top)) $client_width"

  rest_pointer
  look_at_panel_button
  if ((look_colours > 1)); then
    pass "panel button: shows after the fold"
  else
    fail "panel button: shows after the fold" "its place is one colour"
  fi
  local first_caption=$look_hash

  # The copies have nothing to copy; the panel button's visible effect shows
  # when they have been handled.
  local marker="nothing-selected-marker"
  serve_clipboard "$marker"
  click btnCopyHexAll
  click btnCopyHexSel
  click btnCopyHexLESel
  panel_button_to "$layout_unfolded_height" first
  local unfolded_caption=$look_hash
  read_clipboard
  expect_equal "copy: empty edtHex and a caret alone in edtHexLittleEndian leave the clipboard alone" \
    "$marker" "$clipboard_now"

  panel_button_to "$layout_folded_height" second
  local folded_caption=$look_hash
  panel_button_to "$layout_unfolded_height" third
  local unfolded_again_caption=$look_hash
  expect_differ "panel button: caption changes when it unfolds" "$first_caption" "$unfolded_caption"
  expect_differ "panel button: caption changes when it folds" "$unfolded_caption" "$folded_caption"
  expect_differ "panel button: folded caption is not the first one" "$first_caption" "$folded_caption"
  expect_equal "panel button: the same caption at each unfold" "$unfolded_caption" "$unfolded_again_caption"

  type_text 12
  press Return
  copy_with press ctrl+Insert
  expect_equal "fold: focus and caret stay in edtHexLittleEndian, 'ABCDEF' + '12' commits" \
    ABCDEF1200000000 "$copied"
  read_field edtHex
  expect_equal "fold: that commit shows 0000000012EFCDAB in edtHex" 0000000012EFCDAB "$copied"
}

check_closing() {
  press alt+F4
  if wait_until 200 has_ended "$program_pid"; then
    local status=0
    wait "$program_pid" || status=$?
    expect_equal "closing the window ends the program with status 0" 0 "$status"
  else
    fail "closing the window ends the program with status 0" "still running"
  fi
}
