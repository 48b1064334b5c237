#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "conversion.h"

namespace byteloom {
namespace {

constexpr std::uint8_t kNotADigit = 0xFF;

// Value of every 8-bit character as a hexadecimal digit, kNotADigit otherwise.
// One table look-up per character keeps the digit loop free of range branches.
constexpr std::array<std::uint8_t, 256> kDigitValue = [] {
  std::array<std::uint8_t, 256> table{};
  table.fill(kNotADigit);
  for (int i = 0; i < 10; ++i) table['0' + i] = static_cast<std::uint8_t>(i);
  for (int i = 0; i < 6; ++i) {
    table['A' + i] = static_cast<std::uint8_t>(10 + i);
    table['a' + i] = static_cast<std::uint8_t>(10 + i);
  }
  return table;
}();

constexpr std::uint64_t kMaxPositive = 9223372036854775807ULL;  // 2^63 - 1
constexpr std::size_t kMaxHexDigits = 16;
// Any decimal with 20 significant digits is at least 10^19, beyond 2^63,
// so 19 digits always fit the unsigned accumulator.
constexpr std::size_t kMaxDecimalDigits = 19;
// 2^64 - 1, the one unsigned decimal of 20 digits that the checks compare
// against: 20 digits may exceed the accumulator, so they are compared as text.
constexpr std::string_view kMaxUnsignedDigits = "18446744073709551615";

enum class DecimalRange { Signed, Unsigned };

std::uint8_t DigitValue(char c) { return kDigitValue[static_cast<unsigned char>(c)]; }

std::string_view UpToFirstNul(std::string_view text) {
  return text.substr(0, text.find('\0'));
}

std::string_view SkipLeading(std::string_view text, char c) {
  const auto first = text.find_first_not_of(c);
  return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

// Consumes a hexadecimal prefix; tells whether there was one.
bool ConsumeHexPrefix(std::string_view& text) {
  if (!text.empty() && (text[0] == '$' || text[0] == 'x' || text[0] == 'X')) {
    text.remove_prefix(1);
    return true;
  }
  if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    text.remove_prefix(2);
    return true;
  }
  return false;
}

// Reads `digits` (all of them, leading zeros already gone) into `magnitude`.
// Fails on any character that is not a digit below `radix`.
template <unsigned radix>
bool AccumulateDigits(std::string_view digits, std::uint64_t& magnitude) {
  std::uint64_t acc = 0;
  for (const char c : digits) {
    const std::uint8_t d = DigitValue(c);
    if (d >= radix) return false;
    acc = acc * radix + d;
  }
  magnitude = acc;
  return true;
}

// The reading itself, once for every entry point and inlined into each, so
// that ParseInteger64 pays for no std::optional on its way out. `bits` is the
// 64-bit pattern read.
template <DecimalRange range>
[[gnu::always_inline]] inline bool ReadInteger64(std::string_view text, std::uint64_t& bits) {
  text = SkipLeading(UpToFirstNul(text), ' ');

  bool negative = false;
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }

  const bool hex = ConsumeHexPrefix(text);
  if (text.empty()) return false;

  // Leading zeros count toward no limit; an all-zero text keeps nothing here.
  const std::string_view significant = SkipLeading(text, '0');
  std::uint64_t magnitude = 0;

  if (hex) {
    if (significant.size() > kMaxHexDigits) return false;
    if (!AccumulateDigits<16>(significant, magnitude)) return false;
    // Two's-complement pattern, negated modulo 2^64 under "-".
    bits = negative ? 0 - magnitude : magnitude;
    return true;
  }

  if constexpr (range == DecimalRange::Unsigned) {
    if (negative) return false;
    if (significant.size() > kMaxUnsignedDigits.size()) return false;
    if (!AccumulateDigits<10>(significant.substr(0, kMaxDecimalDigits), magnitude)) return false;
    if (significant.size() == kMaxUnsignedDigits.size()) {
      // All digits, then no greater than 2^64 - 1 as text of the same length.
      if (DigitValue(significant.back()) >= 10 || significant > kMaxUnsignedDigits) return false;
      magnitude = magnitude * 10 + DigitValue(significant.back());
    }
    bits = magnitude;
    return true;
  } else {
    if (significant.size() > kMaxDecimalDigits) return false;
    if (!AccumulateDigits<10>(significant, magnitude)) return false;
    if (magnitude > kMaxPositive + (negative ? 1 : 0)) return false;
    // 0 - 2^63 wraps to the most negative value; the conversion is modular.
    bits = negative ? 0 - magnitude : magnitude;
    return true;
  }
}

}  // namespace

std::optional<std::int64_t> TryParseInteger64(std::string_view text) {
  std::uint64_t bits = 0;
  if (!ReadInteger64<DecimalRange::Signed>(text, bits)) return std::nullopt;
  return static_cast<std::int64_t>(bits);
}

std::optional<std::uint64_t> TryParseUnsigned64(std::string_view text) {
  std::uint64_t bits = 0;
  if (!ReadInteger64<DecimalRange::Unsigned>(text, bits)) return std::nullopt;
  return bits;
}

std::int64_t ParseInteger64(std::string_view text, std::int64_t defaultValue) {
  std::uint64_t bits = 0;
  return ReadInteger64<DecimalRange::Signed>(text, bits) ? static_cast<std::int64_t>(bits)
                                                         : defaultValue;
}

}  // namespace byteloom
