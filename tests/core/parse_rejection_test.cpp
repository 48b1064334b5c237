// Texts the parse rejects give the caller's default; the text ends at its first NUL.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "conversion.h"

namespace byteloom {
namespace {

using namespace std::string_view_literals;

// The text is an owned std::string built from a plain literal, so it cannot carry an embedded NUL;
// NulCase below uses a view for that.
struct RejectedCase {
  std::string name;
  std::string text;
  // Keeps the case names that a failure prints short.
  friend void PrintTo(const RejectedCase& c, std::ostream* out) { *out << c.name; }
};

// The range cases include numbers that look harmless once cut to 64 bits: 18446744073709551871 is
// 2^64 + 255 and would come out as 255, and $10000000000000001 would come out as 1. Limits must
// therefore be checked while the digits are read, not on the finished value.
std::vector<RejectedCase> RejectedTexts() {
  return {
      // Nothing to read.
      {"Empty", ""},
      {"SpacesOnly", "   "},
      {"MinusOnly", "-"},
      {"PlusOnly", "+"},
      {"DollarOnly", "$"},
      {"LowerXOnly", "x"},
      {"UpperXOnly", "X"},
      {"ZeroXOnly", "0x"},
      {"MinusDollar", "-$"},
      {"SpacesPlusZeroX", "  +0X"},
      // Something behind the digits or between sign, prefix and digits.
      {"TrailingSpace", "255 "},
      {"LetterBehindDigits", "12a"},
      {"HexLettersWithoutPrefix", "FF"},
      {"Exponent", "1e3"},
      {"DecimalPoint", "12.5"},
      {"GroupSeparator", "1,000"},
      {"SpaceAfterSign", "- 5"},
      {"DoubleMinus", "--5"},
      {"PlusMinus", "+-5"},
      {"MinusPlus", "-+5"},
      {"SpaceAfterPrefix", "$ 1"},
      {"SignAfterPrefix", "$-1"},
      {"SignAfterZeroX", "0x-1"},
      {"SecondPrefix", "$0x1"},
      {"DoubleDollar", "$$1"},
      {"ZeroBeforeZeroX", "00x1"},
      {"NotAHexDigit", "$1G"},
      {"WidenedNegativeHex", "$00000000000000-5"},
      // Only spaces are skipped in front.
      {"LeadingTab", "\t255"},
      {"LeadingNewline", "\n255"},
      {"LeadingUnderscore", "_255"},
      {"PrefixBeforeSign", "$+1"},
      // Outside the range.
      {"DecimalJustAboveMax", "9223372036854775808"},
      {"DecimalJustBelowMin", "-9223372036854775809"},
      {"NineteenNines", "9999999999999999999"},
      {"UnsignedMax", "18446744073709551615"},
      {"TwoToThe64", "18446744073709551616"},  // wraps to 0 in 64 bits
      {"TwentyDigitsWrapTo255", "18446744073709551871"},
      {"HexSeventeenDigits", "$10000000000000000"},
      {"HexMaxThenZero", "$7FFFFFFFFFFFFFFF0"},
      {"HexSeventeenDigitsWrapToOne", "$10000000000000001"},
      {"MinusHexSeventeenDigits", "-$10000000000000000"},
  };
}

class ParseRejectionTest : public ::testing::TestWithParam<RejectedCase> {};

// One default would not be enough. 18446744073709551616 wraps to 0, which looks like a proper
// rejection when the default is 0; with 77 the difference shows.
TEST_P(ParseRejectionTest, GivesTheDefault) {
  const std::string& text = GetParam().text;
  EXPECT_EQ(ParseInteger64(text, 0), 0);
  EXPECT_EQ(ParseInteger64(text, 77), 77);
  EXPECT_EQ(ParseInteger64(text, std::numeric_limits<std::int64_t>::min()),
            std::numeric_limits<std::int64_t>::min());
}

// Here no default can be mistaken for a parsed number, since a rejection is the empty optional.
TEST_P(ParseRejectionTest, HasNoValueWhenTried) {
  EXPECT_EQ(TryParseInteger64(GetParam().text), std::nullopt);
}

// RejectedTexts is the single source for both tests above, so a text added there is checked
// against the defaults and the optional alike. Its name must be unique.
INSTANTIATE_TEST_SUITE_P(Rejected, ParseRejectionTest, ::testing::ValuesIn(RejectedTexts()),
                         [](const auto& info) { return info.param.name; });

TEST(ParseInteger64Test, RejectsEveryByteFrom128Anywhere) {
  // The counter is an int because a signed char cannot reach 255. Where char is signed, these
  // bytes are the values -128 to -1, so a range check on characters has to hold for negative ones
  // as well.
  for (int code = 128; code <= 255; ++code) {
    const std::string c(1, static_cast<char>(code));
    // The byte stands alone, before and after a digit, after a space, between sign and digit,
    // after the prefix, after a hexadecimal digit, before the prefix, and between 0 and 1, where
    // an x would make a prefix.
    for (const std::string& text : {c, c + "1", "1" + c, " " + c + "1", "-" + c + "1", "$" + c,
                                    "$1" + c, c + "$1", "0" + c + "1"}) {
      // Names the byte's code when a check fails, as the byte itself may not print readably.
      SCOPED_TRACE(::testing::Message() << "code " << code << " in \"" << text << "\"");
      EXPECT_EQ(ParseInteger64(text, 77), 77);
    }
  }
}

// A view made with the sv suffix keeps its full length past a NUL, where a string built from a
// plain literal would stop at the first one. The views point at literals, which live as long as
// the program.
struct NulCase {
  std::string name;
  std::string_view text;
  std::int64_t expected;  // with the default 77
  // Keeps the case names that a failure prints short.
  friend void PrintTo(const NulCase& c, std::ostream* out) { *out << c.name; }
};

class ParseNulTest : public ::testing::TestWithParam<NulCase> {};

TEST_P(ParseNulTest, ReadsOnlyUpToTheFirstNul) {
  EXPECT_EQ(ParseInteger64(GetParam().text, 77), GetParam().expected);
}

// Some literals are split after the NUL because an octal escape takes up to three digits: "\034"
// would be one character, not a NUL followed by 34. A lone sign or prefix before the NUL counts as
// no number and gives 77, while digits behind it cannot cause an overflow.
INSTANTIATE_TEST_SUITE_P(
    EmbeddedNul, ParseNulTest,
    ::testing::Values(NulCase{"DigitsBehindNulIgnored", "12\0" "34"sv, 12},
                      NulCase{"JunkBehindNulIgnored", "12\0x y"sv, 12},
                      NulCase{"HexDigitsBehindNulIgnored", "$F\0F"sv, 15},
                      NulCase{"SecondNulIgnored", "-7\0\0" "1"sv, -7},
                      NulCase{"NulFirstIsEmpty", "\0" "12"sv, 77},
                      NulCase{"SignThenNulIsEmpty", "-\0" "5"sv, 77},
                      NulCase{"PrefixThenNulIsEmpty", "$\0" "5"sv, 77},
                      NulCase{"OverflowBehindNulIgnored", "9\0" "9999999999999999999"sv, 9}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace byteloom
