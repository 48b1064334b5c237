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
  if (style == HexStyle::Plain) return std::string(digits);
  if (style == HexStyle::Prefixed) return "0x" + std::string(digits);
  const ByteSpelling spelling = Spelling(style);
  std::string out(spelling.before);
  for (std::size_t at = 0; at < digits.size(); at += 2) {
    if (at != 0) out += spelling.between;
    out += spelling.eachByte;
    out += digits.substr(at, 2);
  }
  return out += spelling.after;
}

}  // namespace byteloom
