#include "field_forms.h"

#include "conversion.h"
#include "hex_writing.h"

namespace byteloom {
namespace {

// Never NUL, a space, a sign, a prefix or a digit, so the parse rejects it.
constexpr char kUnreadable = '\x80';

FieldText Widen(const std::string& ascii) { return FieldText(ascii.begin(), ascii.end()); }

}  // namespace

std::string ToParseText(const FieldText& text) {
  std::string narrow;
  narrow.reserve(text.size());
  for (const char16_t c : text) narrow += c < 0x80 ? static_cast<char>(c) : kUnreadable;
  return narrow;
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
  std::string prefixed = "$";
  prefixed += widened;
  const std::optional<std::int64_t> parsed = TryParseInteger64(prefixed);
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
  switch (role) {
    case FieldRole::HexBigEndian:
      return AppendHexDigits(out, static_cast<std::uint64_t>(value));
    case FieldRole::HexLittleEndian:
      return AppendHexDigits(out, static_cast<std::uint64_t>(ReverseByteOrder(value)));
    case FieldRole::Decimal:
      break;
  }
  AppendDecimal64(out, value);
}

}  // namespace byteloom
