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
#include "field_editing.h"
#include "key_rules.h"
#include "unicode_text.h"

namespace byteloom::test_support {

// Every text the program writes fits: the decimal form of a value takes up to 20 characters.
inline std::size_t ExpectedMaxLength(FieldRole role) { return role == FieldRole::Decimal ? 20 : 16; }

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

// Whether Enter marks the field's text as rejected: a non-empty text that is
// not a number gives the default, whichever default is asked for.
inline bool ExpectedRejected(FieldRole role, const FieldText& widened) {
  if (widened.empty()) return false;
  const std::string parsed = role == FieldRole::Decimal ? Narrowed(widened) : "$" + Narrowed(widened);
  return ParseInteger64(parsed, 0) == 0 && ParseInteger64(parsed, 1) == 1;
}

// Tabs and line breaks: what parts one copied value from the next.
inline bool ExpectedSeparator(char32_t code) {
  switch (code) {
    case U'\t': case U'\n': case U'\v': case U'\f': case U'\r':
    case 0x85: case 0x2028: case 0x2029:
      return true;
    default:
      return false;
  }
}

// What a field with `room` units left takes of a paste: the characters that
// IsDroppedFromPaste names taken out (which ones is checked on its own by the
// paste tests) except the separators, which go at both ends and shrink to one
// space in each run inside; the order kept, cut to `room` without splitting a
// character.
inline FieldText ExpectedPaste(const FieldText& pasted, std::size_t room) {
  FieldText visible;
  bool separated = false;
  for (std::size_t i = 0; i < pasted.size(); ++i) {
    char32_t code = pasted[i];
    std::size_t width = 1;
    if (IsHighSurrogate(pasted[i]) && i + 1 < pasted.size() && IsLowSurrogate(pasted[i + 1])) {
      code = 0x10000 + ((pasted[i] - 0xD800) << 10) + (pasted[i + 1] - 0xDC00);
      width = 2;
    }
    if (ExpectedSeparator(code)) {
      separated = true;
    } else if (!IsDroppedFromPaste(code)) {
      if (separated && !visible.empty()) visible += u' ';
      separated = false;
      visible += pasted.substr(i, width);
    }
    i += width - 1;
  }
  FieldText fitting = visible.substr(0, room);
  if (!fitting.empty() && fitting.size() < visible.size() && IsHighSurrogate(fitting.back())) {
    fitting.pop_back();
  }
  return fitting;
}

// How the field shows a value that was committed elsewhere.
inline FieldText ExpectedForm(FieldRole role, std::int64_t value) {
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
