#include "printed_forms.h"

#include <cstddef>
#include <cstdio>

#include "conversion.h"
#include "field_model.h"
#include "key_rules.h"

namespace byteloom {
namespace {

// A rejected text is shown up to this many characters, so a huge argument
// gives a readable message.
constexpr std::size_t kShownCharacters = 40;

std::string Narrow(const FieldText& ascii) { return std::string(ascii.begin(), ascii.end()); }

// Characters a terminal would act on or not show: C0 and C1 controls, DEL,
// and the invisible format characters that reorder or hide text.
bool NeedsEscape(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || (c >= 0x200B && c <= 0x200F) ||
         (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x2069) || c == 0xFEFF ||
         (c >= 0xD800 && c <= 0xDFFF);
}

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
    } else if (NeedsEscape(c)) {
      AppendEscaped(out, c);
    } else {
      AppendUtf8(out, c);
    }
  }
  return out + "\"";
}

}  // namespace

PrintedForms PrintForms(const FieldText& text) {
  if (!text.empty() && !TryParseInteger64(ToParseText(text))) {
    return {2, {}, "byteloom: " + Quoted(text) + " is not a decimal number\n"};
  }
  // The decimal commit writes the two hexadecimal forms; the big-endian
  // field's commit then writes the decimal form of the same value.
  ConverterModel model;
  model.dec.SetText(text);
  Commit(FieldRole::Decimal, model.Fields(), model.currentValue);
  Commit(FieldRole::HexBigEndian, model.Fields(), model.currentValue);
  return {0,
          Narrow(model.dec.Text()) + '\n' + Narrow(model.hex.Text()) + '\n' +
              Narrow(model.hexLittleEndian.Text()) + '\n',
          {}};
}

}  // namespace byteloom
