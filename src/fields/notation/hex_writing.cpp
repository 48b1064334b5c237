#include "hex_writing.h"

#include <cstddef>

namespace byteloom {
namespace {

struct ByteSpelling {
  std::string_view before;   // the whole form's start
  std::string_view eachByte;  // in front of each byte's two digits
  std::string_view between;   // between two bytes
  std::string_view after;     // the whole form's end
};

constexpr ByteSpelling Spelling(HexStyle style) {
  switch (style) {
    case HexStyle::Bytes:
      return {"", "", " ", ""};
    case HexStyle::CArray:
      return {"{", "0x", ", ", "}"};
    case HexStyle::Escaped:
      return {"", "\\x", "", ""};
    case HexStyle::Prefixed:
    case HexStyle::Plain:
      break;
  }
  return {};
}

}  // namespace

std::string StyledHex(std::string_view digits, HexStyle style) {
  std::string out;
  AppendStyledHex(out, digits, style);
  return out;
}

void AppendStyledHex(std::string& out, std::string_view digits, HexStyle style) {
  if (style == HexStyle::Prefixed) out += "0x";
  if (style == HexStyle::Plain || style == HexStyle::Prefixed) {
    out += digits;
    return;
  }
  const ByteSpelling spelling = Spelling(style);
  out += spelling.before;
  for (std::size_t at = 0; at < digits.size(); at += 2) {
    if (at != 0) out += spelling.between;
    out += spelling.eachByte;
    out += digits.substr(at, 2);
  }
  out += spelling.after;
}

}  // namespace byteloom
