/*
 * Turns a text into a signed 64-bit value in one pass: leading spaces, one optional sign, an
 * optional hexadecimal prefix, then digits up to the end. Anything left over or out of range gives
 * the caller's default. Digits gather in a 128-bit magnitude without regard to sign, and the
 * limits are applied only afterwards, by radix.
 */
#include "reference_parser.h"

#include <limits>
#include <string>

namespace byteloom::test_support {
namespace {

__extension__ typedef unsigned __int128 Wide;

constexpr Wide kTwoTo64 = Wide{1} << 64;
constexpr Wide kTwoTo63 = Wide{1} << 63;
// Beyond every limit below; the accumulator stops growing here so that 40
// digits cannot overflow 128 bits.
constexpr Wide kSaturated = Wide{1} << 100;

// Position of `c` among the digits of the radix, or -1.
int DigitOf(char c, int radix) {
  // A digit's index in these strings is its value, so their order matters.
  const std::string decimal = "0123456789";
  const std::string upper = "0123456789ABCDEF";
  const std::string lower = "0123456789abcdef";
  if (radix == 10) {
    const auto at = decimal.find(c);
    return at == std::string::npos ? -1 : static_cast<int>(at);
  }
  auto at = upper.find(c);
  if (at == std::string::npos) at = lower.find(c);
  return at == std::string::npos ? -1 : static_cast<int>(at);
}

}  // namespace

std::int64_t ReferenceParse(std::string_view text, std::int64_t defaultValue) {
  // The text ends at its first NUL.
  const std::string whole(text.substr(0, text.find('\0')));
  std::size_t at = 0;

  while (at < whole.size() && whole[at] == ' ') ++at;

  bool negative = false;
  if (at < whole.size() && (whole[at] == '-' || whole[at] == '+')) {
    negative = whole[at] == '-';
    ++at;
  }

  // The prefix is looked for after the sign, so "-$FF" is read but "$-1" fails at its minus.
  int radix = 10;
  const std::string rest = whole.substr(at);
  if (rest.starts_with("$") || rest.starts_with("x") || rest.starts_with("X")) {
    radix = 16;
    at += 1;
  } else if (rest.starts_with("0x") || rest.starts_with("0X")) {
    radix = 16;
    at += 2;
  }

  const std::string digits = whole.substr(at);
  // Catches an empty text, a lone sign and a bare prefix alike.
  if (digits.empty()) return defaultValue;

  Wide magnitude = 0;
  for (const char c : digits) {
    const int digit = DigitOf(c, radix);
    if (digit < 0) return defaultValue;
    magnitude = magnitude * static_cast<unsigned>(radix) + static_cast<unsigned>(digit);
    if (magnitude > kSaturated) magnitude = kSaturated;
  }

  if (radix == 16) {
    if (magnitude >= kTwoTo64) return defaultValue;
    // Two's-complement pattern; "-" negates it modulo 2^64.
    const Wide pattern = negative ? (kTwoTo64 - magnitude) % kTwoTo64 : magnitude;
    // Patterns from 2^63 up turn negative: sixteen F digits give -1.
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(pattern));
  }

  const Wide limit = negative ? kTwoTo63 : kTwoTo63 - 1;
  if (magnitude > limit) return defaultValue;
  if (!negative) return static_cast<std::int64_t>(magnitude);
  // Handled apart because 2^63 does not fit in int64_t and could not be negated below.
  if (magnitude == kTwoTo63) return std::numeric_limits<std::int64_t>::min();
  return -static_cast<std::int64_t>(magnitude);
}

}  // namespace byteloom::test_support
