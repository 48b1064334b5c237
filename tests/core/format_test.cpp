// Decimal and hexadecimal text of a value.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

#include "conversion.h"

namespace byteloom {
namespace {

// The magnitude of kMin is one more than kMax, so it has no positive counterpart in 64 signed
// bits.
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

// The digit count is a minimum width, not an exact one: 255 with count 1 still gives "FF".
struct HexCase {
  std::string name;
  std::int64_t value;
  int digits;
  std::string expected;
  // Keeps the case names that a failure prints short.
  friend void PrintTo(const HexCase& c, std::ostream* out) { *out << c.name; }
};

class FormatHex64Test : public ::testing::TestWithParam<HexCase> {};

TEST_P(FormatHex64Test, PadsInFrontUpToTheDigitCountAndNeverCuts) {
  const HexCase& c = GetParam();
  // The comparison covers the whole string, so letter case and a missing or extra zero count too.
  EXPECT_EQ(FormatHex64(c.value, c.digits), c.expected);
}

// Padding works for counts up to 32; 33 and above, like negative counts, add nothing, so 255 with
// count 33 is "FF" and not 33 characters. A negative value is written as its 64-bit pattern: -1
// has sixteen F digits, which count 4 does not shorten and count 32 extends with zeros, not with
// more F digits. Zero keeps one digit even when the count is 0.
INSTANTIATE_TEST_SUITE_P(
    DigitCount, FormatHex64Test,
    ::testing::Values(
        HexCase{"Count0", 255, 0, "FF"},
        HexCase{"Count1ShorterThanValue", 255, 1, "FF"},
        HexCase{"Count3", 255, 3, "0FF"},
        HexCase{"Count4", 255, 4, "00FF"},
        HexCase{"Count16", 255, 16, "00000000000000FF"},
        HexCase{"Count32", 255, 32, "000000000000000000000000000000FF"},
        HexCase{"Count33ActsAsZero", 255, 33, "FF"},
        HexCase{"Count40ActsAsZero", 255, 40, "FF"},
        HexCase{"NegativeCountPadsNothing", 255, -1, "FF"},
        HexCase{"MinIntCountPadsNothing", 255, std::numeric_limits<int>::min(), "FF"},
        HexCase{"ZeroIsOneDigit", 0, 0, "0"},
        HexCase{"ZeroCount16", 0, 16, "0000000000000000"},
        HexCase{"ZeroCount32", 0, 32, "00000000000000000000000000000000"},
        HexCase{"MinusOneCount4Uncut", -1, 4, "FFFFFFFFFFFFFFFF"},
        HexCase{"MinusOneCount32", -1, 32, "0000000000000000FFFFFFFFFFFFFFFF"},
        HexCase{"MostNegative", kMin, 0, "8000000000000000"},
        HexCase{"MostPositive", kMax, 0, "7FFFFFFFFFFFFFFF"},
        HexCase{"UpperCaseLetters", 0xABCDEF, 0, "ABCDEF"},
        HexCase{"InnerZerosKept", 0x1000000000000001, 0, "1000000000000001"}),
    [](const auto& info) { return info.param.name; });

// The expected text is written out by hand, sign included, and not computed from the value.
struct DecimalCase {
  std::string name;
  std::int64_t value;
  std::string expected;
  // Keeps the case names that a failure prints short.
  friend void PrintTo(const DecimalCase& c, std::ostream* out) { *out << c.name; }
};

class FormatDecimal64Test : public ::testing::TestWithParam<DecimalCase> {};

// The rows on both sides of 9 to 10 and 99 to 100 catch a wrong digit count. In 1000000007 the
// pairs are 10, 00, 00, 00 and 07, so a pair inside the number has to keep its leading zero while
// the first pair of a number may not.
TEST_P(FormatDecimal64Test, WritesSignedDecimalWithoutLeadingZeros) {
  // For kMin the text is a minus sign and 19 digits. Negating the value as a signed number first
  // would overflow there, while kMin + 1 can still be negated, to kMax.
  EXPECT_EQ(FormatDecimal64(GetParam().value), GetParam().expected);
}

// Lengths around each digit-count step, odd and even, since digits are made in pairs.
INSTANTIATE_TEST_SUITE_P(
    Values, FormatDecimal64Test,
    ::testing::Values(DecimalCase{"Zero", 0, "0"},
                      DecimalCase{"One", 1, "1"},
                      DecimalCase{"MinusOne", -1, "-1"},
                      DecimalCase{"Nine", 9, "9"},
                      DecimalCase{"Ten", 10, "10"},
                      DecimalCase{"NinetyNine", 99, "99"},
                      DecimalCase{"Hundred", 100, "100"},
                      DecimalCase{"MinusHundred", -100, "-100"},
                      DecimalCase{"Thousand", 1000, "1000"},
                      DecimalCase{"InnerZeros", 1000000007, "1000000007"},
                      DecimalCase{"TenToThe18", 1000000000000000000, "1000000000000000000"},
                      DecimalCase{"MostPositive", kMax, "9223372036854775807"},
                      DecimalCase{"NextToMostNegative", kMin + 1, "-9223372036854775807"},
                      DecimalCase{"MostNegativeHasTwentyCharacters", kMin,
                                  "-9223372036854775808"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace byteloom
