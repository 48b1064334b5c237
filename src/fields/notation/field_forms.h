// How the entry fields' texts are read and written: the reading a commit and
// the command line share, the widening of hexadecimal digits and the forms the
// program writes for a value.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "field_editing.h"
#include "field_role.h"

namespace byteloom {

// The text as the parse reads it: every character beyond 7 bits becomes one
// that the parse rejects, so nothing outside ASCII can ever count as a digit.
std::string ToParseText(const FieldText& text);

// The value a field's text commits to. A non-empty text that is not a number
// in the field's notation is rejected and stands for 0.
struct FieldReading {
  std::int64_t value;
  bool rejected;
  RejectionReason reason;  // for a rejected text
};

// Whether the text is written as a number (spaces, a sign, a hexadecimal
// prefix, then digits and nothing else), so that only its size can have
// made the parse reject it.
bool IsWrittenAsANumber(std::string_view text);

// How Enter in the decimal field reads its text.
FieldReading ReadDecimalText(const FieldText& text);
// The same reading of a text in 8-bit units (UTF-8, say): a unit beyond ASCII
// is rejected there as a character beyond ASCII is in the field.
FieldReading ReadDecimalText(std::string_view text);

// How a hexadecimal field widens its digits before reading them: to 16 with
// zeros, in front for the big-endian field and behind for the little-endian
// one. A longer text stays as it is.
template <typename Text>
Text WidenedHex(FieldRole role, Text text) {
  if (text.size() < kHexDigitCount) {
    const Text zeros(kHexDigitCount - text.size(), '0');
    text = role == FieldRole::HexLittleEndian ? text + zeros : zeros + text;
  }
  return text;
}

// The value a hexadecimal field's widened text stands for in the field's byte
// order; nothing for a text that is not 16 significant digits at most.
std::optional<std::int64_t> HexFieldValue(FieldRole role, std::string_view widened);

// The text the program writes into the field for a value.
FieldText ShownForm(FieldRole role, std::int64_t value);
// The same text in ASCII, returned or appended to `out`.
std::string ShownAscii(FieldRole role, std::int64_t value);
void AppendShownAscii(std::string& out, FieldRole role, std::int64_t value);

}  // namespace byteloom
