// Texts that parse to a value, and that value's three text forms.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "conversion.h"

namespace byteloom {
namespace {

// The expected results for one value. Both hexadecimal forms are 16 upper-case digits, and
// littleEndian is the same eight bytes written in reverse order.
struct TextForms {
  std::int64_t value;
  std::string decimal;
  std::string bigEndian;
  std::string littleEndian;
};

struct NamedText {
  std::string name;
  std::string text;
};

struct TextFormsCase {
  std::string name;
  std::string text;
  TextForms forms;
  // Keeps the case names that a failure prints short.
  friend void PrintTo(const TextFormsCase& c, std::ostream* out) { *out << c.name; }
};

// Several texts denote the same value; the table lists each value once.
void AddGroup(std::vector<TextFormsCase>& cases, const TextForms& forms,
              const std::vector<NamedText>& texts) {
  // The name becomes part of the test's name, so it must be unique over all groups and hold only
  // letters, digits and underscores.
  for (const NamedText& t : texts) cases.push_back({t.name, t.text, forms});
}

std::vector<TextFormsCase> AcceptedTexts() {
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  std::vector<TextFormsCase> cases;
  // Leading zeros do not count towards any limit on length: the text with 26 zeros before 255
  // still reads as 255.
  AddGroup(cases, {255, "255", "00000000000000FF", "FF00000000000000"},
           {{"Decimal255", "255"},
            {"LeadingSpaces", "   255"},
            {"PlusSign", "+255"},
            {"LeadingZeros", "00255"},
            {"ManyLeadingZeros", "00000000000000000000000000255"},
            {"DollarHex", "$FF"},
            {"PlusDollarHex", "+$FF"},
            {"SpacesPlusDollarHex", "  +$ff"},
            {"DollarSixteenLowerDigits", "$00000000000000ff"}});
  AddGroup(cases, {0, "0", "0000000000000000", "0000000000000000"},
           {{"Zero", "0"},
            {"MinusZero", "-0"},
            {"DollarSixteenZeros", "$0000000000000000"},
            {"ZeroXZero", "0x0"}});
  // Sixteen hexadecimal digits are taken as a 64-bit pattern, so all F is -1 and not an overflow.
  // The text with four more zeros in front has 20 digits and gives the same value.
  AddGroup(cases, {-1, "-1", "FFFFFFFFFFFFFFFF", "FFFFFFFFFFFFFFFF"},
           {{"MinusOne", "-1"},
            {"MinusDollarOne", "-$1"},
            {"SixteenHexF", "$FFFFFFFFFFFFFFFF"},
            {"SixteenHexFBehindZeros", "$0000FFFFFFFFFFFFFFFF"}});
  AddGroup(cases, {-42, "-42", "FFFFFFFFFFFFFFD6", "D6FFFFFFFFFFFFFF"},
           {{"SpacesMinusLeadingZeros", "  -00042"}});
  AddGroup(cases, {kMax, "9223372036854775807", "7FFFFFFFFFFFFFFF", "FFFFFFFFFFFFFF7F"},
           {{"DecimalMax", "9223372036854775807"},
            {"DecimalMaxBehindZeros", "0009223372036854775807"},
            {"HexMax", "$7FFFFFFFFFFFFFFF"}});
  // The minimum has no positive counterpart in 64 bits. Negating the pattern 8000000000000000
  // gives the same pattern again, so the text with the minus sign has the same value as the one
  // without.
  AddGroup(cases, {kMin, "-9223372036854775808", "8000000000000000", "0000000000000080"},
           {{"DecimalMin", "-9223372036854775808"},
            {"DecimalMinBehindZeros", "-0009223372036854775808"},
            {"HexMin", "$8000000000000000"},
            {"MinusHexMin", "-$8000000000000000"}});
  // The pattern of sixteen F is -1, and the minus sign in front turns it into 1.
  AddGroup(cases, {1, "1", "0000000000000001", "0100000000000000"},
           {{"MinusSixteenHexF", "-$FFFFFFFFFFFFFFFF"}});
  AddGroup(cases, {31, "31", "000000000000001F", "1F00000000000000"},
           {{"ZeroLowerX", "0x1F"},
            {"ZeroUpperX", "0X1f"},
            {"LowerX", "x1F"},
            {"UpperX", "X1f"}});
  AddGroup(cases, {81985529216486895, "81985529216486895", "0123456789ABCDEF", "EFCDAB8967452301"},
           {{"AllHexDigitsUpper", "$0123456789ABCDEF"},
            {"AllHexDigitsLower", "$0123456789abcdef"}});
  // The group above with its bytes reversed: the two hexadecimal forms trade places, and the top
  // byte EF makes the value negative.
  AddGroup(cases,
           {-1167088121787636991, "-1167088121787636991", "EFCDAB8967452301", "0123456789ABCDEF"},
           {{"AllHexDigitsByteReversed", "$EFCDAB8967452301"}});
  // Eight different bytes, so a swap of any two of them would show in the forms.
  AddGroup(cases,
           {1234605616436508552, "1234605616436508552", "1122334455667788", "8877665544332211"},
           {{"DistinctBytes", "$1122334455667788"}});
  // This is -2^56. Its little-endian form looks like the big-endian form of 255, so mixing up the
  // two orders would give a quite different number.
  AddGroup(cases, {-72057594037927936, "-72057594037927936", "FF00000000000000", "00000000000000FF"},
           {{"TopByteOnly", "$ff00000000000000"}});
  return cases;
}

class TextFormsTest : public ::testing::TestWithParam<TextFormsCase> {};

TEST_P(TextFormsTest, ParsesToValueWithItsThreeForms) {
  const TextFormsCase& c = GetParam();
  // For the texts of value 0 this check alone could not tell an accepted text from a rejected one
  // that fell back on the default; the next one, with 77, can.
  EXPECT_EQ(ParseInteger64(c.text, 0), c.forms.value);
  // An accepted text never depends on the default.
  EXPECT_EQ(ParseInteger64(c.text, 77), c.forms.value);
  EXPECT_EQ(TryParseInteger64(c.text), c.forms.value);
  EXPECT_EQ(FormatDecimal64(c.forms.value), c.forms.decimal);
  EXPECT_EQ(FormatHex64(c.forms.value, 16), c.forms.bigEndian);
  // There is no separate little-endian formatter here: the bytes are reversed first and the result
  // is written as usual.
  EXPECT_EQ(FormatHex64(ReverseByteOrder(c.forms.value), 16), c.forms.littleEndian);
}

INSTANTIATE_TEST_SUITE_P(Accepted, TextFormsTest, ::testing::ValuesIn(AcceptedTexts()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace byteloom
