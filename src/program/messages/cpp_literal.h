// A C++ string literal of any text, for the tables written at build.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace byteloom {

// Every byte beyond printable ASCII in octal, which no digit after it can
// lengthen; "?" too, so no trigraph forms.
inline std::string CppLiteral(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\' && c != '?') {
      out += c;
    } else {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\%03o", byte);
      out += escape;
    }
  }
  return out + "\"";
}

}  // namespace byteloom
