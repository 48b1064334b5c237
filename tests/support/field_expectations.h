// What the three entry fields should do, written down apart from the key rules
// so that the commit fuzzer can hold the model to it and the random window test
// the real fields: limits, let-through sets, indicator captions, and the value
// a field's text commits to.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "conversion.h"
#include "entry_field.h"
#include "key_rules.h"

namespace byteloom::test_support {

inline std::size_t ExpectedMaxLength(FieldRole role) { return role == FieldRole::Decimal ? 19 : 16; }

// What the program itself may write: the decimal form of a value takes up to 20 characters.
inline std::size_t ProgramWrittenLength(FieldRole role) { return role == FieldRole::Decimal ? 20 : 16; }

inline FieldText ExpectedCaption(FieldRole role) { return role == FieldRole::Decimal ? u"6" : u"5"; }

inline bool LetThrough(FieldRole role, KeyCode key) {
  if (key >= '0' && key <= '9') return true;
  if (role == FieldRole::Decimal) return false;
  return (key >= 'A' && key <= 'F') || (key >= 'a' && key <= 'f');
}

inline FieldText Ascii(const std::string& text) { return FieldText(text.begin(), text.end()); }

// Every character beyond ASCII stands for one the parse can never accept.
inline std::string Narrowed(const FieldText& text) {
  std::string out;
  for (const char16_t c : text) out += c < 0x80 ? static_cast<char>(c) : '?';
  return out;
}

// A hexadecimal field's text after Enter: zeros up to 16 characters, in front
// for big-endian and behind for little-endian. The decimal text stays as it is.
inline FieldText Widened(FieldRole role, const FieldText& text) {
  if (role == FieldRole::Decimal || text.size() >= 16) return text;
  const FieldText zeros(16 - text.size(), u'0');
  return role == FieldRole::HexBigEndian ? zeros + text : text + zeros;
}

// The value that Enter in the field gives for a text already widened.
inline std::int64_t CommittedValue(FieldRole role, const FieldText& widened) {
  switch (role) {
    case FieldRole::Decimal:
      return ParseInteger64(Narrowed(widened), 0);
    case FieldRole::HexBigEndian:
      return ParseInteger64("$" + Narrowed(widened), 0);
    case FieldRole::HexLittleEndian:
      break;
  }
  return ReverseByteOrder(ParseInteger64("$" + Narrowed(widened), 0));
}

// How the field shows a value that was committed elsewhere.
inline FieldText ShownForm(FieldRole role, std::int64_t value) {
  switch (role) {
    case FieldRole::Decimal:
      return Ascii(FormatDecimal64(value));
    case FieldRole::HexBigEndian:
      return Ascii(FormatHex64(value, 16));
    case FieldRole::HexLittleEndian:
      break;
  }
  return Ascii(FormatHex64(ReverseByteOrder(value), 16));
}

}  // namespace byteloom::test_support
