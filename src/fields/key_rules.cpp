#include "key_rules.h"

#include "conversion.h"

#include <optional>

namespace byteloom {
namespace {

// Never NUL, a space, a sign, a prefix or a digit, so the parse rejects it.
constexpr char kUnreadable = '\x80';

FieldText Widen(const std::string& ascii) { return FieldText(ascii.begin(), ascii.end()); }

// A hexadecimal field is widened to 16 characters with zeros, in front for the
// big-endian field and behind for the little-endian one, and written back in
// the user's own letter case; its parse text is that text behind a "$".
FieldReading ReadWidenedHex(EntryField& field, bool zerosBehind) {
  FieldText text = field.FieldContent();
  if (text.size() < kHexDigitCount) {
    const FieldText zeros(kHexDigitCount - text.size(), u'0');
    text = zerosBehind ? text + zeros : zeros + text;
  }
  field.ReplaceContent(text);
  const std::optional<std::int64_t> parsed = TryParseInteger64("$" + ToParseText(text));
  return {parsed.value_or(0), !parsed.has_value()};
}

FieldReading ReadField(FieldRole role, EntryField& field) {
  switch (role) {
    case FieldRole::HexBigEndian:
      return ReadWidenedHex(field, false);
    case FieldRole::HexLittleEndian: {
      // The field's first two digits are the value's least significant byte.
      const FieldReading reading = ReadWidenedHex(field, true);
      return {ReverseByteOrder(reading.value), reading.rejected};
    }
    case FieldRole::Decimal:
      break;
  }
  return ReadDecimalText(field.FieldContent());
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

FieldReading ReadDecimalText(const FieldText& text) {
  const std::optional<std::int64_t> parsed = TryParseInteger64(ToParseText(text));
  // An empty field stands for 0 and is no error.
  return {parsed.value_or(0), !parsed.has_value() && !text.empty()};
}

FieldText ShownForm(FieldRole role, std::int64_t value) {
  constexpr int kDigits = static_cast<int>(kHexDigitCount);
  switch (role) {
    case FieldRole::HexBigEndian:
      return Widen(FormatHex64(value, kDigits));
    case FieldRole::HexLittleEndian:
      return Widen(FormatHex64(ReverseByteOrder(value), kDigits));
    case FieldRole::Decimal:
      break;
  }
  return Widen(FormatDecimal64(value));
}

void Commit(FieldRole role, const EntryFields& fields, std::int64_t& currentValue) {
  EntryField& committed = fields.Of(role);
  const FieldReading reading = ReadField(role, committed);
  currentValue = reading.value;
  for (const FieldRole other : kFieldRoles) {
    if (other != role) {
      fields.Of(other).ReplaceContent(ShownForm(other, currentValue));
    }
  }
  committed.SelectWholeContent();
  if (reading.rejected) committed.MarkRejected(RejectionNote(role));
  committed.AnnounceResult({role, currentValue, reading.rejected});
}

}  // namespace byteloom
