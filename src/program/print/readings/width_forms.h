// A value's bit pattern at a width of 8, 16, 32 or 64 bits, written and read
// in the forms beyond the fields' own: binary and octal digits of the whole
// pattern, and the hexadecimal digits of the width. Patterns are held in the
// width's low bits, the rest zero.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "hex_writing.h"

namespace byteloom {

// The text without the spaces and tabs around it.
std::string_view WithoutBlanksAround(std::string_view text);

// The pattern's bits beyond `width` are zero.
constexpr bool FitsWidth(std::uint64_t bits, int width) {
  return width >= 64 || bits >> width == 0;
}
constexpr std::uint64_t WidthMask(int width) {
  return width >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << width) - 1;
}
// The pattern read as a signed number of its width.
constexpr std::int64_t SignedAtWidth(std::uint64_t bits, int width) {
  const int shift = 64 - width;
  return static_cast<std::int64_t>(bits << shift) >> shift;
}
// The pattern with its bytes in the other order, within the width.
std::uint64_t ReversedAtWidth(std::uint64_t bits, int width);

// Digits a pattern of the width takes: 3, 6, 11 or 22 in octal.
constexpr int OctalDigits(int width) { return (width + 2) / 3; }

// The width's 2, 4, 8 or 16 upper-case hexadecimal digits, most significant first.
void AppendHexAtWidth(std::string& out, std::uint64_t bits, int width);
// Its bits, most significant first, in plain digits or (HexStyle::Bytes)
// eight to a group parted by spaces.
void AppendBinary(std::string& out, std::uint64_t bits, int width, HexStyle style);
void AppendOctal(std::string& out, std::uint64_t bits, int width);

enum class DigitFault {
  None,
  NoDigits,
  NotADigit,   // `where` is the character
  TooManyDigits,
  BeyondWidth,  // as many digits as the width takes, but a value too large for it
};

struct DigitReading {
  std::uint64_t bits = 0;
  DigitFault fault = DigitFault::None;
  std::string_view where = {};
};

// Binary digits (2) or octal ones (8), at most as many as the width takes, widened
// with zeros in front as the big-endian field widens its digits. Spaces and tabs
// around them are ignored; between binary digits, spaces part groups (as
// HexStyle::Bytes writes them). An empty text is 0.
DigitReading ReadDigits(std::string_view text, int base, int width);

}  // namespace byteloom
