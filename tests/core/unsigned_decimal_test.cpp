// Unsigned decimal, for the command line's --unsigned: read with the signed
// reading's rules over 0 to 2^64 - 1, and written back.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "conversion.h"

namespace byteloom {
namespace {

// 2^64 - 1, the pattern with all 64 bits set; one more no longer fits.
constexpr std::uint64_t kLargest = 18446744073709551615ULL;

struct UnsignedCase {
  std::string name;
  std::string text;
  std::optional<std::uint64_t> value;  // nothing for a rejected text
  friend void PrintTo(const UnsignedCase& c, std::ostream* out) { *out << c.name; }
};

class UnsignedParseTest : public ::testing::TestWithParam<UnsignedCase> {};

TEST_P(UnsignedParseTest, ReadsTheUnsignedRange) {
  // Comparing optionals keeps a rejected text apart from one that reads as 0.
  EXPECT_EQ(TryParseUnsigned64(GetParam().text), GetParam().value);
}

// A minus sign is refused before a decimal number, even before 0, but it negates a hexadecimal
// pattern modulo 2^64: -0x1 becomes 2^64 - 1. Twenty digits may or may not fit, so the cases stand
// on both sides of the limit and also put a letter first or last among twenty characters. The text
// with the NUL is built with its length, 3, so that the 9 behind the NUL really is in the string;
// the reading stops before it and gives 7.
INSTANTIATE_TEST_SUITE_P(
    Texts, UnsignedParseTest,
    ::testing::Values(
        UnsignedCase{"Zero", "0", 0}, UnsignedCase{"Largest", "18446744073709551615", kLargest},
        UnsignedCase{"OnePastTheLargest", "18446744073709551616", std::nullopt},
        UnsignedCase{"TwentyNines", "99999999999999999999", std::nullopt},
        UnsignedCase{"TwentyOneDigits", "100000000000000000000", std::nullopt},
        UnsignedCase{"LargestBehindZeros", "00018446744073709551615", kLargest},
        UnsignedCase{"PastTheSignedRange", "9223372036854775808", 9223372036854775808ULL},
        UnsignedCase{"TwentyDigitsLetterLast", "1844674407370955161a", std::nullopt},
        UnsignedCase{"TwentyDigitsLetterFirst", "a8446744073709551615", std::nullopt},
        UnsignedCase{"SpacesAndPlus", "  +42", 42},
        UnsignedCase{"MinusOne", "-1", std::nullopt}, UnsignedCase{"MinusZero", "-0", std::nullopt},
        UnsignedCase{"HexadecimalPattern", "$FFFFFFFFFFFFFFFF", kLargest},
        UnsignedCase{"NegatedHexadecimal", "-0x1", kLargest},
        UnsignedCase{"Empty", "", std::nullopt}, UnsignedCase{"TrailingSpace", "1 ", std::nullopt},
        UnsignedCase{"EndsAtNul", std::string("7\0" "9", 3), 7}),
    [](const auto& info) { return info.param.name; });

TEST(FormatUnsigned64Test, WritesEveryDigitWithoutLeadingZeros) {
  EXPECT_EQ(FormatUnsigned64(0), "0");
  EXPECT_EQ(FormatUnsigned64(7), "7");
  // 10^19 has 20 digits and lies above the signed maximum, so a signed conversion on the way would
  // show as a wrong text.
  EXPECT_EQ(FormatUnsigned64(10000000000000000000ULL), "10000000000000000000");
  EXPECT_EQ(FormatUnsigned64(kLargest), "18446744073709551615");
  EXPECT_EQ(FormatUnsigned64(9223372036854775808ULL), "9223372036854775808");
}

}  // namespace
}  // namespace byteloom
