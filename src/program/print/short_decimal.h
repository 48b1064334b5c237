// The bulk path's quick reading: decimal digits alone, up to 18 of them,
// behind a "-" where the range is signed. Nearly every value in bulk has that
// shape, and it cannot overflow, so it is read here in one pass, inline, before
// the field's reading (which gives the same value for it).
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace byteloom {

namespace short_decimal {

// Whether the eight bytes of `word` are all ASCII digits: each has 3 as its
// high half, and still has it with 6 added (a digit is at most 9).
constexpr bool EightDigits(std::uint64_t word) {
  constexpr std::uint64_t kHighHalves = 0xF0F0F0F0F0F0F0F0;
  return ((word & kHighHalves) | (((word + 0x0606060606060606) & kHighHalves) >> 4)) ==
         0x3333333333333333;
}

// The value of eight digits read as a little-endian word, the first digit in
// its lowest byte: pairs, then fours, then all eight joined by multiplication.
constexpr std::uint64_t ValueOfEightDigits(std::uint64_t word) {
  word -= 0x3030303030303030;
  word = word * 10 + (word >> 8);
  constexpr std::uint64_t kEveryFourth = 0x000000FF000000FF;
  constexpr std::uint64_t kHundredAndMillion = 100 + (1000000ULL << 32);
  constexpr std::uint64_t kOneAndTenThousand = 1 + (10000ULL << 32);
  return ((word & kEveryFourth) * kHundredAndMillion +
          ((word >> 16) & kEveryFourth) * kOneAndTenThousand) >> 32;
}

}  // namespace short_decimal

// False for any other text, which then goes to the field's reading.
inline bool ReadShortDecimal(std::string_view text, bool signedRange, std::uint64_t& bits) {
  constexpr std::size_t kDigitsThatFit = 18;
  const bool negative = signedRange && !text.empty() && text[0] == '-';
  const std::string_view digits = text.substr(negative ? 1 : 0);
  if (digits.empty() || digits.size() > kDigitsThatFit) return false;
  std::uint64_t magnitude = 0;
  std::size_t at = 0;
  if constexpr (std::endian::native == std::endian::little) {
    for (; at + 8 <= digits.size(); at += 8) {
      std::uint64_t word;
      std::memcpy(&word, digits.data() + at, sizeof word);
      if (!short_decimal::EightDigits(word)) return false;
      magnitude = magnitude * 100000000 + short_decimal::ValueOfEightDigits(word);
    }
  }
  for (; at < digits.size(); ++at) {
    const auto digit = static_cast<unsigned>(digits[at] - '0');
    if (digit > 9) return false;
    magnitude = magnitude * 10 + digit;
  }
  bits = negative ? 0 - magnitude : magnitude;
  return true;
}

}  // namespace byteloom
