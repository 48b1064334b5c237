# shellcheck shell=bash disable=SC2154 # globals of the sourcing script and helpers
# Steps the day's checks share: reading fields through the clipboard, clicking
# cells, and looking at the pixels of the places the clipboard cannot reach.

# The regions whose pixels tell what the clipboard cannot: the panel button,
# and the direction indicator right of edtDec (up to the window's edge).
look_at_panel_button() {
  steady_look_at "${comp_left[btnAbout]}" "${comp_top[btnAbout]}" \
    "${comp_width[btnAbout]}" "${comp_height[btnAbout]}"
}

look_at_indicator() {
  local left=$((comp_left[edtDec] + comp_width[edtDec]))
  steady_look_at "$left" 0 $((layout_client_width - left)) "${comp_top[btnAbout]}"
}

indicator_shows() {
  look_at_indicator && [[ $look_colours -gt 1 && $look_hash == "$1" ]]
}

indicator_shows_other_than() {
  look_at_indicator && [[ $look_colours -gt 1 && $look_hash != "$1" ]]
}

# Moves the pointer off the buttons, so that no hover frame is drawn.
rest_pointer() {
  centre_of lblDec
  move_pointer_to "$point_x" "$point_y"
}

click_cell() {
  cell_point "$1" "$3"
  case $2 in
    click) click_at "$point_x" "$point_y" ;;
    double) double_click_at "$point_x" "$point_y" ;;
  esac
}

# Reads a field's whole text: the hexadecimal fields through their copy-all
# buttons, edtDec through a click (which selects all) and Ctrl+Insert.
click_and_copy() {
  click "$1"
  press ctrl+Insert
}

read_field() {
  case $1 in
    edtDec) copy_with click_and_copy edtDec ;;
    edtHex) copy_with click btnCopyHexAll ;;
    edtHexLittleEndian) copy_with click btnCopyHexLEAll ;;
  esac
}

# Rows on fd 3: CELL click|double upper|lower COPY_BUTTON EXPECTED.
check_cell_rows() {
  local context=$1 cell how strip button expected
  while read -r -u 3 cell how strip button expected; do
    [[ -n $cell ]] || continue
    click_cell "$cell" "$how" "$strip"
    copy_with click "$button"
    expect_equal "$context: ${how/double/double click} on $cell ($strip strip), $button copies $expected" \
      "$expected" "$copied"
  done
}
