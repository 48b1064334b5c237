#include "key_rules.h"

#include "conversion.h"

namespace byteloom {
namespace {

// Never NUL, a space, a sign, a prefix or a digit, so the parse rejects it.
constexpr char kUnreadable = '\x80';

FieldText Widen(const std::string& ascii) { return FieldText(ascii.begin(), ascii.end()); }

std::string DecimalForm(std::int64_t value) { return FormatDecimal64(value); }
std::string BigEndianForm(std::int64_t value) {
  return FormatHex64(value, static_cast<int>(kHexDigitCount));
}
std::string LittleEndianForm(std::int64_t value) {
  return FormatHex64(ReverseByteOrder(value), static_cast<int>(kHexDigitCount));
}

// A hexadecimal field is widened to 16 characters with zeros, in front for the
// big-endian field and behind for the little-endian one, and written back in
// the user's own letter case; its parse text is that text behind a "$".
std::int64_t ParseWidenedHex(EntryField& field, bool zerosBehind) {
  FieldText text = field.FieldContent();
  if (text.size() < kHexDigitCount) {
    const FieldText zeros(kHexDigitCount - text.size(), u'0');
    text = zerosBehind ? text + zeros : zeros + text;
  }
  field.ReplaceContent(text);
  return ParseInteger64(std::string("$").append(ToParseText(text)), 0);
}

void CommitDecimal(const EntryFields& fields, std::int64_t& currentValue) {
  currentValue = ParseInteger64(ToParseText(fields.dec.FieldContent()), 0);
  fields.hex.ReplaceContent(Widen(BigEndianForm(currentValue)));
  fields.hexLittleEndian.ReplaceContent(Widen(LittleEndianForm(currentValue)));
  fields.dec.SelectWholeContent();
}

void CommitHexBigEndian(const EntryFields& fields, std::int64_t& currentValue) {
  currentValue = ParseWidenedHex(fields.hex, false);
  fields.dec.ReplaceContent(Widen(DecimalForm(currentValue)));
  fields.hexLittleEndian.ReplaceContent(Widen(LittleEndianForm(currentValue)));
  fields.hex.SelectWholeContent();
}

void CommitHexLittleEndian(const EntryFields& fields, std::int64_t& currentValue) {
  // The field's first two digits are the value's least significant byte.
  currentValue = ReverseByteOrder(ParseWidenedHex(fields.hexLittleEndian, true));
  fields.dec.ReplaceContent(Widen(DecimalForm(currentValue)));
  fields.hex.ReplaceContent(Widen(BigEndianForm(currentValue)));
  fields.hexLittleEndian.SelectWholeContent();
}

}  // namespace

std::string ToParseText(const FieldText& text) {
  std::string narrow;
  narrow.reserve(text.size());
  for (const char16_t c : text) narrow += c < 0x80 ? static_cast<char>(c) : kUnreadable;
  return narrow;
}

void ApplyKeyRule(FieldRole role, KeyCode& key, const KeyRuleTarget& target) {
  if (key == kEnter) {
    Commit(role, target.fields, target.currentValue);
  } else if (key == kBackspace || IsNotationCharacter(role, key)) {
    // Set before the field acts, so a character a full field refuses still counts.
    target.indicator.ShowDirection(DirectionTypedFrom(role));
  } else {
    key = 0;
  }
}

void Commit(FieldRole role, const EntryFields& fields, std::int64_t& currentValue) {
  switch (role) {
    case FieldRole::Decimal:
      CommitDecimal(fields, currentValue);
      break;
    case FieldRole::HexBigEndian:
      CommitHexBigEndian(fields, currentValue);
      break;
    case FieldRole::HexLittleEndian:
      CommitHexLittleEndian(fields, currentValue);
      break;
  }
}

}  // namespace byteloom
