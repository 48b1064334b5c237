#include "message_text.h"

#include <cstdio>

#include "unicode_text.h"

namespace byteloom {

std::string Substituted(std::string_view pattern, const std::vector<std::string>& arguments) {
  std::string out;
  for (std::size_t at = 0; at < pattern.size(); ++at) {
    const char next = at + 1 < pattern.size() ? pattern[at + 1] : '\0';
    const bool placeholder = pattern[at] == '%' && next >= '1' && next <= '9' &&
                             static_cast<std::size_t>(next - '1') < arguments.size();
    if (placeholder) {
      out += arguments[static_cast<std::size_t>(next - '1')];
      ++at;
    } else {
      out += pattern[at];
    }
  }
  return out;
}

std::string WithStrayBytesShown(std::string_view text) {
  std::string out;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t start = at;
    const char32_t c = NextFromUtf8(text, at);
    // U+FFFD written as UTF-8 takes three bytes; one byte is a stray one.
    if (c == kReplacementCharacter && at - start == 1) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned char>(text[start]));
      out += escape;
    } else {
      out.append(text, start, at - start);
    }
  }
  return out;
}

}  // namespace byteloom
