// Texts in failure messages: printable ASCII as it is, everything else as a
// \x or \u escape, so NULs, control codes and CJK stay readable in a log.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <type_traits>

namespace byteloom::test_support {

inline std::string EscapedCode(char32_t code) {
  if (code >= 0x20 && code < 0x7F && code != '\\' && code != '"')
    return std::string(1, static_cast<char>(code));
  char buffer[16];
  if (code < 0x100) {
    std::snprintf(buffer, sizeof buffer, "\\x%02X", static_cast<unsigned>(code));
  } else {
    std::snprintf(buffer, sizeof buffer, "\\u%04X", static_cast<unsigned>(code));
  }
  return buffer;
}

// At most `limit` characters of the text, then how long it was.
template <typename Char>
std::string Escaped(std::basic_string_view<Char> text, std::size_t limit = std::string::npos) {
  std::string out = "\"";
  for (const Char c : text.substr(0, limit)) {
    out += EscapedCode(static_cast<char32_t>(static_cast<std::make_unsigned_t<Char>>(c)));
  }
  out += "\"";
  if (text.size() > limit) out += "...(" + std::to_string(text.size()) + " units)";
  return out;
}

inline std::string Escaped(const std::string& text, std::size_t limit = std::string::npos) {
  return Escaped(std::string_view(text), limit);
}
inline std::string Escaped(const std::u16string& text, std::size_t limit = std::string::npos) {
  return Escaped(std::u16string_view(text), limit);
}

}  // namespace byteloom::test_support
