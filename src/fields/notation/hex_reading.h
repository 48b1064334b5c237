// Hexadecimal text as users paste it from elsewhere, read in one byte order:
// plain digits (read as that byte order's field reads them), with a "0x",
// "0X" or "$" prefix or an "h" or "H" suffix for the whole value; bytes
// separated by spaces, tabs, colons, commas, dashes or underscores (blanks may
// stand beside the others: "12, 34"); "\x" or "\X" escapes; a C array
// ({0x34, 0x12}).
#pragma once

#include <cstdint>
#include <string_view>

#include "field_role.h"

namespace byteloom {

enum class HexFault {
  None,
  NoDigits,                 // a prefix, a suffix or braces around nothing
  NotAHexDigit,             // `where` is the character
  MoreThan16Digits,         // plain digits; `where` is them
  PartByte,                 // a group or escape of an odd number of digits; `where` is it
  MoreThan8Bytes,           // separated, escaped or in an array; `where` is the group past 8
  MixedSeparators,          // `where` is the first separator unlike the ones before
  StraySeparator,           // at an end, or two in a row; `where` is it
  UnclosedArray,            // "{" without "}"
  ElementWithoutPrefix,     // a C array's element not written 0x...; `where` is it
  ElementsWithoutCommas,    // `where` is the separator that is no comma
  NotAnEscape,              // a backslash not followed by x; `where` is the two characters
};

struct HexReading {
  std::int64_t value = 0;
  HexFault fault = HexFault::None;
  // Where in the text read the fault lies, for the message that names it.
  std::string_view where = {};
};

// Reads `text` in the byte order of `order` (HexBigEndian or HexLittleEndian).
// Spaces and tabs around it are ignored. Digits that arrive in groups or
// escapes make whole bytes, 8 at most, and are then read as the field reads
// the same digits written together: bytes short of 8 are widened with zeros in
// front (big-endian) or behind (little-endian), so they are the value's least
// significant ones either way. An empty text is 0, as an empty field is.
HexReading ReadHexText(std::string_view text, FieldRole order);

}  // namespace byteloom
