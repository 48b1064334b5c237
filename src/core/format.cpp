/*
 * Turns 64-bit values into decimal or hexadecimal text. Digits come out lowest first, so each
 * append routine fills a local buffer from its end towards the front and then appends the finished
 * run to the caller's string, keeping what that string already holds. The routines returning a
 * string start from an empty one and delegate to the appending ones.
 */
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "conversion.h"

namespace byteloom {
namespace {

// "00" "01" ... "99": two decimal digits per division halves the slow divides.
constexpr std::array<char, 200> kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (int i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char>('0' + i / 10);
    pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

constexpr char kHexDigits[] = "0123456789ABCDEF";
// Also sizes the hexadecimal buffer, so it must stay at least 16, the digits of a full 64-bit
// pattern.
constexpr int kMaxHexPadding = 32;

// The digits of `magnitude` written backwards from `end`; returns where they start.
char* WriteDigitsBefore(char* end, std::uint64_t magnitude) {
  char* out = end;
  // 12345 writes "45", then "23", and leaves 1 for the single-digit branch below; 0 skips the loop
  // and still yields "0".
  while (magnitude >= 100) {
    const auto pair = static_cast<std::size_t>(magnitude % 100) * 2;
    magnitude /= 100;
    *--out = kDigitPairs[pair + 1];
    *--out = kDigitPairs[pair];
  }
  if (magnitude >= 10) {
    const auto pair = static_cast<std::size_t>(magnitude) * 2;
    *--out = kDigitPairs[pair + 1];
    *--out = kDigitPairs[pair];
  } else {
    *--out = static_cast<char>('0' + magnitude);
  }
  return out;
}

}  // namespace

void AppendDecimal64(std::string& out, std::int64_t value) {
  // Magnitude in unsigned arithmetic: the most negative value has no signed one.
  const std::uint64_t pattern = static_cast<std::uint64_t>(value);
  // For -5 the pattern is 2^64 - 5, and subtracting it from 0 wraps to 5.
  const std::uint64_t magnitude = value < 0 ? 0 - pattern : pattern;

  std::array<char, 20> buffer;  // "-" and 19 digits at most
  char* const end = buffer.data() + buffer.size();
  char* first = WriteDigitsBefore(end, magnitude);
  if (value < 0) *--first = '-';
  out.append(first, end);
}

void AppendUnsigned64(std::string& out, std::uint64_t value) {
  std::array<char, 20> buffer;  // 20 digits at most
  char* const end = buffer.data() + buffer.size();
  out.append(WriteDigitsBefore(end, value), end);
}

void AppendHex64(std::string& out, std::int64_t value, int digits) {
  std::uint64_t pattern = static_cast<std::uint64_t>(value);
  const int padding = (digits < 0 || digits > kMaxHexPadding) ? 0 : digits;

  std::array<char, kMaxHexPadding> buffer;
  // Padding is already in place before any digit is written, so widening the result only means
  // starting further left.
  buffer.fill('0');
  char* const end = buffer.data() + buffer.size();
  char* first = end;
  do {
    *--first = kHexDigits[pattern & 0xF];
    pattern >>= 4;
  } while (pattern != 0);
  // With value 255, `digits` 4 gives "00FF" and `digits` 1 gives "FF".
  const std::ptrdiff_t length = std::max<std::ptrdiff_t>(end - first, padding);
  out.append(end - length, end);
}

std::string FormatDecimal64(std::int64_t value) {
  std::string text;
  AppendDecimal64(text, value);
  return text;
}

std::string FormatUnsigned64(std::uint64_t value) {
  std::string text;
  AppendUnsigned64(text, value);
  return text;
}

std::string FormatHex64(std::int64_t value, int digits) {
  std::string text;
  AppendHex64(text, value, digits);
  return text;
}

}  // namespace byteloom
