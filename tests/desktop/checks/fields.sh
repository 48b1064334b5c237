# shellcheck shell=bash disable=SC2154 # globals of the sourcing script and helpers
# Typing and Enter in the three fields: the first number, the commit table,
# Tab order and the key filters. Field texts are read back by copying.

# Right after start the focus is in edtDec, so typing goes there at once.
# Sets first_steps_handled_ms to when this first copy showed that the program
# had handled everything before it (milliseconds after start).
check_first_number() {
  type_text 255
  press Return
  copy_with press ctrl+Insert
  first_steps_handled_ms=$(($(date +%s%3N) - started_ms))
  expect_equal "first number: focus in edtDec at start, '255' Enter leaves it all selected" \
    255 "$copied"
  read_field edtHex
  expect_equal "first number: edtHex shows 00000000000000FF" 00000000000000FF "$copied"
  read_field edtHexLittleEndian
  expect_equal "first number: edtHexLittleEndian shows FF00000000000000" FF00000000000000 "$copied"
  # These copies show that the click on the hidden panel button has been handled.
  check_hidden_panel_button_did_nothing
}

# Rows: FIELD TYPED (or "(empty)") then what edtDec, edtHex and
# edtHexLittleEndian show after Enter. The committed field is read with
# Ctrl+Insert right after Enter, which also shows its whole text selected.
check_commits() {
  local field typed other
  local -A shows
  while read -r -u 3 field typed 'shows[edtDec]' 'shows[edtHex]' 'shows[edtHexLittleEndian]'; do
    [[ -n $field ]] || continue
    click "$field"
    if [[ $typed == "(empty)" ]]; then press BackSpace; else type_text "$typed"; fi
    press Return
    copy_with press ctrl+Insert
    expect_equal "Enter in $field after $typed: $field reads ${shows[$field]}" \
      "${shows[$field]}" "$copied"
    for other in edtHex edtHexLittleEndian edtDec; do
      [[ $other != "$field" ]] || continue
      read_field "$other"
      expect_equal "Enter in $field after $typed: $other shows ${shows[$other]}" \
        "${shows[$other]}" "$copied"
    done
    if [[ ${shows[edtDec]} == -9223372036854775808 ]]; then
      check_most_negative_again
    fi
  done 3<<'ROWS'
edtHex             ff                   255                  00000000000000ff FF00000000000000
edtHex             (empty)              0                    0000000000000000 0000000000000000
edtHexLittleEndian F                    240                  00000000000000F0 F000000000000000
edtHexLittleEndian ff                   255                  00000000000000FF ff00000000000000
edtHex             8000000000000000     -9223372036854775808 8000000000000000 0000000000000080
edtDec             9999999999999999999  9999999999999999999  0000000000000000 0000000000000000
edtDec             123456789012345678901 12345678901234567890 0000000000000000 0000000000000000
edtHex             123456789ABCDEF01    1311768467463790320  123456789ABCDEF0 F0DEBC9A78563412
edtHex             0123456789abcdef     81985529216486895    0123456789abcdef EFCDAB8967452301
ROWS
}

# The 20-character decimal that the program wrote commits as it stands.
check_most_negative_again() {
  click edtHex
  type_text 1
  click edtDec
  press Return
  read_field edtHex
  expect_equal "Enter in edtDec on -9223372036854775808 again: edtHex shows 8000000000000000" \
    8000000000000000 "$copied"
}

# Tab and Shift+Tab select the whole text of the field they reach, whatever
# was selected there before. Needs the values that check_cells_and_copies needs.
check_tab_order() {
  click_cell lblC1 click upper
  click_cell lblC8 click lower
  click edtDec
  local key expected
  while read -r -u 3 key expected; do
    [[ -n $key ]] || continue
    press "$key"
    copy_with press ctrl+Insert
    expect_equal "tab order: $key selects all of the next field, $expected" "$expected" "$copied"
  done 3<<'ROWS'
Tab       0123456789abcdef
Tab       EFCDAB8967452301
Tab       81985529216486895
shift+Tab EFCDAB8967452301
ROWS
}

# Rows: FIELD EXPECTED KEY...; the keys go in after a click into the field
# (which selects all), with "77" on the clipboard for Ctrl+V to find, and
# Enter follows.
check_key_filters() {
  local field expected keys
  while read -r -u 3 field expected keys; do
    [[ -n $field ]] || continue
    click "$field"
    serve_clipboard 77
    # shellcheck disable=SC2086 # the keys are separate words
    press $keys
    press Return
    copy_with press ctrl+Insert
    expect_equal "keys in $field: '$keys' Enter leaves $expected" "$expected" "$copied"
  done 3<<'ROWS'
edtDec             123              1 a space minus 2 F x plus 3 period dollar
edtDec             45               4 ctrl+v 5
edtDec             123              1 2 shift+Home ctrl+x ctrl+z End 3
edtDec             123              1 2 9 BackSpace 3
edtHex             0000000000000123 1 G x 2 space g minus 3 dollar
edtHex             00000000000000ab a ctrl+v b
edtHexLittleEndian ab00000000000000 a X G z minus b
edtHexLittleEndian cd00000000000000 c ctrl+v d
ROWS
}

# The platform's own pastes, the middle button (the primary selection) and
# Shift+Insert (the clipboard), skip the key rules but stop at the limit.
check_platform_pastes() {
  click edtDec
  press BackSpace
  serve_clipboard "-12345678901234567890x" primary
  centre_of edtDec
  click_at "$point_x" "$point_y" 2
  click edtDec
  copy_with press ctrl+Insert
  expect_equal "middle-button paste into edtDec stops at 20 characters" "-1234567890123456789" "$copied"

  click edtHex
  press BackSpace
  serve_clipboard "x1234567890abcdef99"
  press shift+Insert
  click edtHex
  copy_with press ctrl+Insert
  expect_equal "Shift+Insert into edtHex stops at 16 characters" "x1234567890abcde" "$copied"

  # The longest decimal the program writes pastes back whole and converts again.
  click edtDec
  press BackSpace
  serve_clipboard "-9223372036854775808"
  press shift+Insert
  press Return
  read_field edtHex
  expect_equal "pasted -9223372036854775808 converts to 8000000000000000" 8000000000000000 "$copied"
}

# A paste drops what would show one text while the field holds another: a
# copied line's own line break, direction overrides, zero-width spaces. A tab
# or line break between two values shows as a space, so they are never joined.
check_invisible_pastes() {
  local pasted expected
  while IFS='|' read -r pasted expected; do
    click edtDec
    # The whole text, whatever a click that came soon after the last one selected.
    press End shift+Home BackSpace
    # Bash writes a \u escape as its character only in a UTF-8 locale, and the
    # test's own may be C.
    serve_clipboard "$(LC_ALL=C.UTF-8 printf '%b' "$pasted")"$'\n'
    press shift+Insert
    click edtDec
    copy_with press ctrl+Insert
    expect_equal "Shift+Insert of $pasted into edtDec keeps only what shows" "$expected" "$copied"
  done <<'ROWS'
255|255
12\t34|12 34
\u202e12345678|12345678
12\u200b34\ufeff|1234
ROWS
}
