// What the bytes under a group cell hold once a value is committed: the cell's
// 4 digits and the 8 of the half that holds them, as the cell's field shows
// them, each read as an unsigned integer in that field's byte order, so the
// 16- and 32-bit readings of the same bytes are at hand.
#pragma once

#include <cstdint>

#include "entry_field.h"
#include "field_role.h"

namespace byteloom {

struct CellReading {
  FieldText groupDigits;  // "3412": digits 1 to 4 of "3412000000000000"
  std::uint16_t groupValue;
  FieldText halfDigits;  // "34120000": digits 1 to 8
  std::uint32_t halfValue;
};

// `group` counts the field's 4-digit groups from the left, 0 to 3; `field` is
// one of the two hexadecimal fields.
CellReading ReadCell(FieldRole field, int group, std::int64_t value);

}  // namespace byteloom
