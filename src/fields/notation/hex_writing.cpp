#include "hex_writing.h"

#include <array>
#include <cstddef>
#include <cstring>

namespace byteloom {
namespace {

// Each byte's two digits, looked up whole: a form is eight look-ups, not
// sixteen shifts and masks (--print writes millions of them).
constexpr std::array<char, 512> kByteDigits = [] {
  constexpr char kDigits[] = "0123456789ABCDEF";
  std::array<char, 512> pairs{};
  for (std::size_t byte = 0; byte < 256; ++byte) {
    pairs[2 * byte] = kDigits[byte >> 4];
    pairs[2 * byte + 1] = kDigits[byte & 0xF];
  }
  return pairs;
}();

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

char* WriteHexDigits(char* out, std::uint64_t bits) {
  for (std::size_t at = kHexDigitsWritten; at != 0; at -= 2) {
    std::memcpy(out + at - 2, &kByteDigits[2 * (bits & 0xFF)], 2);
    bits >>= 8;
  }
  return out + kHexDigitsWritten;
}

void AppendHexDigits(std::string& out, std::uint64_t bits) {
  char digits[kHexDigitsWritten];
  out.append(digits, WriteHexDigits(digits, bits));
}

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
