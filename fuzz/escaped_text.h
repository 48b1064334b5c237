// Texts in failure messages: printable ASCII as it is, everything else as a
// \x or \u escape, so NULs, control codes and CJK stay readable in a log.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace byteloom::fuzzing {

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

template <typename Char>
std::string Escaped(std::basic_string_view<Char> text) {
  std::string out = "\"";
  for (const Char c : text) {
    out += EscapedCode(static_cast<char32_t>(static_cast<std::make_unsigned_t<Char>>(c)));
  }
  return out + "\"";
}

inline std::string Escaped(const std::string& text) { return Escaped(std::string_view(text)); }
inline std::string Escaped(const std::u16string& text) { return Escaped(std::u16string_view(text)); }

}  // namespace byteloom::fuzzing
