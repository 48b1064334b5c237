#include "printed_forms.h"

#include <cstddef>
#include <cstdio>

#include "field_editing.h"
#include "field_role.h"
#include "key_rules.h"

namespace byteloom {
namespace {

// A rejected text is shown up to this many characters, so a huge argument
// gives a readable message.
constexpr std::size_t kShownCharacters = 40;

std::string Narrow(const FieldText& ascii) { return std::string(ascii.begin(), ascii.end()); }

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

void AppendEscaped(std::string& out, char32_t c) {
  char escape[16];
  if (c < 0x80) {
    std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned>(c));
  } else {
    std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned>(c));
  }
  out += escape;
}

// The text in double quotes, as safe to show on a terminal as to read.
std::string Quoted(const FieldText& text) {
  std::string out = "\"";
  std::size_t shown = 0;
  for (std::size_t i = 0; i < text.size(); ++i, ++shown) {
    if (shown == kShownCharacters) {
      out += "...";
      break;
    }
    char32_t c = text[i];
    if (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    }
    if (c == U'"' || c == U'\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (IsDroppedFromPaste(c)) {  // what a terminal would act on or not show
      AppendEscaped(out, c);
    } else {
      AppendUtf8(out, c);
    }
  }
  return out + "\"";
}

// Whether the text is written as a number (spaces, a sign, a hexadecimal
// prefix, then digits and nothing else), so that only its size can have
// made the commit reject it.
bool IsWrittenAsANumber(const FieldText& text) {
  std::size_t at = text.find_first_not_of(u' ');
  if (at == FieldText::npos) return false;
  if (text[at] == u'-' || text[at] == u'+') ++at;
  bool hexadecimal = false;
  if (text.compare(at, 2, u"0x") == 0 || text.compare(at, 2, u"0X") == 0) {
    at += 2;
    hexadecimal = true;
  } else if (at < text.size() && (text[at] == u'$' || text[at] == u'x' || text[at] == u'X')) {
    ++at;
    hexadecimal = true;
  }
  const FieldRole notation = hexadecimal ? FieldRole::HexBigEndian : FieldRole::Decimal;
  if (at == text.size()) return false;
  for (; at < text.size(); ++at) {
    if (!IsNotationCharacter(notation, text[at])) return false;
  }
  return true;
}

PrintedForms Rejected(const FieldText& text) {
  return {2, {}, IsWrittenAsANumber(text) ? kOutOfRange : kNotANumber, Quoted(text)};
}

}  // namespace

PrintedForms PrintForms(const FieldText& text) {
  const FieldReading reading = ReadDecimalText(text);
  if (reading.rejected) return Rejected(text);
  std::string lines;
  for (const FieldRole role : kFieldRoles) {
    lines += Narrow(ShownForm(role, reading.value)) + '\n';
  }
  return {0, lines, {}};
}

}  // namespace byteloom
