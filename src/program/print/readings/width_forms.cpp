#include "width_forms.h"

#include <array>

#include "conversion.h"

namespace byteloom {

std::string_view WithoutBlanksAround(std::string_view text) {
  const std::size_t start = text.find_first_not_of(" \t");
  if (start == std::string_view::npos) return {};
  return text.substr(start, text.find_last_not_of(" \t") + 1 - start);
}

std::uint64_t ReversedAtWidth(std::uint64_t bits, int width) {
  const auto reversed = static_cast<std::uint64_t>(ReverseByteOrder(static_cast<std::int64_t>(bits)));
  return reversed >> (64 - width);
}

void AppendHexAtWidth(std::string& out, std::uint64_t bits, int width) {
  std::array<char, kHexDigitsWritten> digits;
  WriteHexDigits(digits.data(), bits);
  out.append(digits.end() - width / 4, digits.end());
}

void AppendBinary(std::string& out, std::uint64_t bits, int width, HexStyle style) {
  for (int bit = width - 1; bit >= 0; --bit) {
    out += static_cast<char>('0' + ((bits >> bit) & 1));
    if (style == HexStyle::Bytes && bit % 8 == 0 && bit != 0) out += ' ';
  }
}

void AppendOctal(std::string& out, std::uint64_t bits, int width) {
  for (int digit = OctalDigits(width) - 1; digit >= 0; --digit) {
    out += static_cast<char>('0' + ((bits >> (3 * digit)) & 7));
  }
}

DigitReading ReadDigits(std::string_view text, int base, int width) {
  text = WithoutBlanksAround(text);
  const int mostDigits = base == 2 ? width : OctalDigits(width);
  DigitReading reading;
  int digits = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    // Binary digits may come in groups parted by spaces, as HexStyle::Bytes writes them.
    if (base == 2 && c == ' ') continue;
    const int digit = c - '0';
    if (digit < 0 || digit >= base) return {0, DigitFault::NotADigit, text.substr(at, 1)};
    if (++digits > mostDigits) return {0, DigitFault::TooManyDigits};
    // 22 octal digits hold 66 bits: the two beyond 64 are caught before they are lost.
    if (reading.bits >> 61 != 0 && base == 8) return {0, DigitFault::BeyondWidth};
    reading.bits = reading.bits * static_cast<unsigned>(base) + static_cast<unsigned>(digit);
  }
  if (!text.empty() && digits == 0) return {0, DigitFault::NoDigits};
  if (!FitsWidth(reading.bits, width)) return {0, DigitFault::BeyondWidth};
  return reading;
}

}  // namespace byteloom
