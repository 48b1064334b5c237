/*
 * Builds random number-like strings by drawing each part in turn and joining the parts, so that a
 * text can break the usual form in one place or in several. About one text in sixteen is pure junk
 * bytes instead. Each draw advances the one generator kept in the object, so adding or removing a
 * draw changes the texts that come after it.
 */
#include "random_text.h"

#include <array>
#include <string_view>

namespace byteloom::test_support {
namespace {

constexpr std::size_t kMaxLength = 40;

// Digit strings on either side of every limit the parse checks.
constexpr std::array<std::string_view, 12> kNearLimits = {
    "9223372036854775807", "9223372036854775808",  "9223372036854775809",
    "922337203685477580",  "18446744073709551615", "18446744073709551616",
    "9999999999999999999", "FFFFFFFFFFFFFFFF",     "10000000000000000",
    "8000000000000000",    "7FFFFFFFFFFFFFFF",     "0FFFFFFFFFFFFFFFF"};

}  // namespace

std::string RandomNumberText::Spaces() {
  return std::string(Below(4) == 0 ? Below(4) : 0, ' ');
}

std::string RandomNumberText::Signs() {
  std::string signs;
  // One text in eight gets two signs; the others get none or one with equal odds.
  const std::size_t count = Below(8) == 0 ? 2 : Below(2);
  for (std::size_t i = 0; i < count; ++i) signs += PickFrom("+-");
  return signs;
}

std::string RandomNumberText::Prefix() {
  // The empty prefix stands three times among nine, which leaves a third of the texts without one.
  constexpr std::array<std::string_view, 9> kPrefixes = {"", "", "", "$", "x", "X", "0x", "0X", "00x"};
  return std::string(kPrefixes[Below(kPrefixes.size())]);
}

std::string RandomNumberText::Digits() {
  const std::string_view alphabet = Below(2) == 0 ? "0123456789" : "0123456789ABCDEFabcdef";
  std::string digits(Below(4) == 0 ? Below(12) : 0, '0');  // leading zeros
  const std::size_t count = Below(22);
  for (std::size_t i = 0; i < count; ++i) digits += PickFrom(alphabet);
  return digits;
}

// A limit with one digit changed, dropped or added now and then.
std::string RandomNumberText::NearLimit() {
  std::string digits(kNearLimits[Below(kNearLimits.size())]);
  switch (Below(4)) {
    case 0:
      digits[Below(digits.size())] = PickFrom("0123456789");
      break;
    case 1:
      // The shortest limit has 16 characters, so there is always one to drop.
      digits.pop_back();
      break;
    case 2:
      digits += PickFrom("0123456789F");
      break;
    default:
      break;
  }
  return digits;
}

char RandomNumberText::Junk() {
  switch (Below(4)) {
    case 0:
      return static_cast<char>(128 + Below(128));
    case 1:
      return '\0';
    case 2:
      return PickFrom(" \t\n.,_-+$xXgG");
    default:
      return static_cast<char>(Below(256));
  }
}

std::string RandomNumberText::Next() {
  std::string text;
  if (Below(16) == 0) {
    // Plain noise now and then.
    const std::size_t length = Below(kMaxLength + 1);
    for (std::size_t i = 0; i < length; ++i) text += Junk();
    return text;
  }
  text = Spaces() + Signs() + Prefix() + (Below(3) == 0 ? NearLimit() : Digits());
  // The bound is size + 1 so that the byte can also land at the end, or in an empty text.
  if (Below(6) == 0) text.insert(Below(text.size() + 1), 1, Junk());
  if (Below(12) == 0) text += ' ';
  // The parts can reach 3 + 2 + 3 + 32 = 40 characters, and the junk byte and the last space make
  // 42, so the two extra ones are cut.
  if (text.size() > kMaxLength) text.resize(kMaxLength);
  return text;
}

}  // namespace byteloom::test_support
