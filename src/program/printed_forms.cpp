#include "printed_forms.h"

#include <cstddef>

#include "field_editing.h"
#include "field_role.h"
#include "key_rules.h"
#include "unicode_text.h"

namespace byteloom {
namespace {

// A rejected text is shown up to this many characters, so a huge argument
// gives a readable message.
constexpr std::size_t kShownCharacters = 40;

std::string Narrow(const FieldText& ascii) { return std::string(ascii.begin(), ascii.end()); }

// The text in double quotes, as safe to show on a terminal as to read.
std::string Quoted(const FieldText& text) {
  std::string out = "\"";
  std::size_t shown = 0;
  for (std::size_t at = 0; at < text.size(); ++shown) {
    if (shown == kShownCharacters) {
      out += "...";
      break;
    }
    const char32_t c = NextFromUtf16(text, at);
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
