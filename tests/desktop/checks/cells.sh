# shellcheck shell=bash disable=SC2154 # globals of the sourcing script and helpers
# The group cells under the two hexadecimal fields and the four copy buttons.

# Needs edtHex 00000000000000FF and edtHexLittleEndian FF00000000000000.
check_cells_after_255() {
  check_cell_rows "cells after 255" 3<<'ROWS'
lblC4 click  lower btnCopyHexSel   00FF
lblC4 double upper btnCopyHexSel   000000FF
lblC5 click  upper btnCopyHexLESel FF00
lblC6 double lower btnCopyHexLESel FF000000
ROWS
  read_field edtHexLittleEndian
  expect_equal "cells after 255: btnCopyHexLEAll copies FF00000000000000" FF00000000000000 "$copied"
}

# Needs edtHex 0123456789abcdef and edtHexLittleEndian EFCDAB8967452301.
check_cells_and_copies() {
  check_cell_rows "cells" 3<<'ROWS'
lblC1 click  upper btnCopyHexSel   0123
lblC2 click  lower btnCopyHexSel   4567
lblC3 click  upper btnCopyHexSel   89ab
lblC4 click  lower btnCopyHexSel   cdef
lblC5 click  lower btnCopyHexLESel EFCD
lblC6 click  upper btnCopyHexLESel AB89
lblC7 click  lower btnCopyHexLESel 6745
lblC8 click  upper btnCopyHexLESel 2301
lblC1 double lower btnCopyHexSel   01234567
lblC2 double upper btnCopyHexSel   01234567
lblC3 double lower btnCopyHexSel   89abcdef
lblC4 double upper btnCopyHexSel   89abcdef
lblC5 double upper btnCopyHexLESel EFCDAB89
lblC6 double lower btnCopyHexLESel EFCDAB89
lblC7 double upper btnCopyHexLESel 67452301
lblC8 double lower btnCopyHexLESel 67452301
ROWS

  click_cell lblC3 click upper
  click_cell lblC5 click lower
  copy_with click btnCopyHexSel
  expect_equal "copy: btnCopyHexSel copies edtHex's group while edtHexLittleEndian has the focus" \
    89ab "$copied"

  click_cell lblC2 click lower
  copy_with click btnCopyHexLEAll
  expect_equal "copy: btnCopyHexLEAll copies the whole field while edtHex has the focus" \
    EFCDAB8967452301 "$copied"
  copy_with click btnCopyHexSel
  expect_equal "copy: edtHex keeps its group selected through the other field's copy-all" \
    4567 "$copied"
  copy_with click btnCopyHexLESel
  expect_equal "copy: copy-selection right after copy-all copies the whole field" \
    EFCDAB8967452301 "$copied"

  click_cell lblC2 click covered
  copy_with click btnCopyHexSel
  expect_equal "copy: a click on the covered middle of a cell selects the whole field" \
    0123456789abcdef "$copied"
  click_at $((comp_left[edtDec] + comp_width[edtDec] - 3)) $((comp_top[edtDec] + 3))
  copy_with press ctrl+Insert
  expect_equal "copy: a click near edtDec's far corner selects its whole text" \
    81985529216486895 "$copied"
}

# A typed, uncommitted text shorter than 16 digits in edtHexLittleEndian, and
# an emptied edtHex. Leaves a caret alone at the end of "ABCDEF" for the
# empty-selection copies after the fold.
check_short_texts() {
  click edtHex
  press BackSpace
  click edtHexLittleEndian
  type_text ABCDEF
  check_cell_rows "short text ABCDEF" 3<<'ROWS'
lblC5 click  upper btnCopyHexLESel ABCD
lblC6 click  lower btnCopyHexLESel EF
lblC6 double upper btnCopyHexLESel ABCDEF
lblC5 double lower btnCopyHexLESel ABCDEF
ROWS
  click_cell lblC7 click lower
}
