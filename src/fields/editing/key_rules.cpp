#include "key_rules.h"

#include "conversion.h"

#include <optional>

namespace byteloom {
namespace {

// Never NUL, a space, a sign, a prefix or a digit, so the parse rejects it.
constexpr char kUnreadable = '\x80';

FieldText Widen(const std::string& ascii) { return FieldText(ascii.begin(), ascii.end()); }

// A hexadecimal field is widened and written back in the user's own letter
// case, then read in its byte order.
FieldReading ReadWidenedHex(FieldRole role, EntryField& field) {
  const FieldText text = WidenedHex(role, field.FieldContent());
  field.ReplaceContent(text);
  const std::optional<std::int64_t> value = HexFieldValue(role, ToParseText(text));
  return {value.value_or(0), !value.has_value(), RejectionReason::NotANumber};
}

FieldReading ReadField(FieldRole role, EntryField& field) {
  if (role == FieldRole::Decimal) return ReadDecimalText(field.FieldContent());
  return ReadWidenedHex(role, field);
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

FieldReading ReadDecimalText(const FieldText& text) { return ReadDecimalText(ToParseText(text)); }

FieldReading ReadDecimalText(std::string_view text) {
  const std::optional<std::int64_t> parsed = TryParseInteger64(text);
  // An empty field stands for 0 and is no error.
  return {parsed.value_or(0), !parsed.has_value() && !text.empty(),
          IsWrittenAsANumber(text) ? RejectionReason::OutOfRange : RejectionReason::NotANumber};
}

bool IsWrittenAsANumber(std::string_view text) {
  std::size_t at = text.find_first_not_of(' ');
  if (at == std::string_view::npos) return false;
  if (text[at] == '-' || text[at] == '+') ++at;
  bool hexadecimal = false;
  if (text.compare(at, 2, "0x") == 0 || text.compare(at, 2, "0X") == 0) {
    at += 2;
    hexadecimal = true;
  } else if (at < text.size() && (text[at] == '$' || text[at] == 'x' || text[at] == 'X')) {
    ++at;
    hexadecimal = true;
  }
  const FieldRole notation = hexadecimal ? FieldRole::HexBigEndian : FieldRole::Decimal;
  if (at == text.size()) return false;
  for (; at < text.size(); ++at) {
    if (!IsNotationCharacter(notation, static_cast<unsigned char>(text[at]))) return false;
  }
  return true;
}

std::optional<std::int64_t> HexFieldValue(FieldRole role, std::string_view widened) {
  const std::optional<std::int64_t> parsed = TryParseInteger64("$" + std::string(widened));
  if (!parsed || role != FieldRole::HexLittleEndian) return parsed;
  // The little-endian field's first two digits are the value's least significant byte.
  return ReverseByteOrder(*parsed);
}

FieldText ShownForm(FieldRole role, std::int64_t value) { return Widen(ShownAscii(role, value)); }

std::string ShownAscii(FieldRole role, std::int64_t value) {
  std::string text;
  AppendShownAscii(text, role, value);
  return text;
}

void AppendShownAscii(std::string& out, FieldRole role, std::int64_t value) {
  constexpr int kDigits = static_cast<int>(kHexDigitCount);
  switch (role) {
    case FieldRole::HexBigEndian:
      return AppendHex64(out, value, kDigits);
    case FieldRole::HexLittleEndian:
      return AppendHex64(out, ReverseByteOrder(value), kDigits);
    case FieldRole::Decimal:
      break;
  }
  AppendDecimal64(out, value);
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
  if (reading.rejected) committed.MarkRejected(RejectionNote(role, reading.reason));
  committed.AnnounceResult({role, currentValue, reading.rejected, reading.reason});
}

}  // namespace byteloom
