// Hexadecimal text as users paste it: every form read in both byte orders,
// every fault named where it lies; the styles written and read back.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "field_forms.h"
#include "field_model.h"
#include "field_roles.h"
#include "hex_reading.h"
#include "hex_writing.h"
#include "key_rules.h"

namespace byteloom {
namespace {

// Pairs a text and its byte order with the reading it must give. Rows for accepted texts stop
// after the value, so the defaults of the last two fields stand for no fault and an empty place.
struct ReadCase {
  std::string name;
  std::string text;
  FieldRole order;
  // Rows with a fault put 0 here and the test compares it too, so a refused text must not hand out
  // the digits read before the fault.
  std::uint64_t value;  // for an accepted text
  HexFault fault = HexFault::None;
  // The exact piece of the text at fault: for "12:345" it is the group "345", and for a fullwidth
  // digit it is the three UTF-8 bytes of that character, not just the first one.
  std::string where = {};
  friend void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.name; }
};

// Little endian takes the first two digits as the lowest byte, so "3412" is 0x1234. A lone "F" is
// then 0xF0, as if a zero followed it, while big endian reads few digits as the low end of the
// number. A blank text is accepted as 0, but a prefix, suffix or braces without digits are a
// fault.
std::vector<ReadCase> ReadCases() {
  // The row with a NUL splits its literal because "\034" would be one octal escape, and it passes
  // the length 5 because a string built from a bare pointer ends at the first NUL.
  return {
      {"Empty", "", kBe, 0},
      {"SpacesAlone", " \t ", kLe, 0},
      {"SixteenDigits", "0123456789ABCDEF", kBe, 0x0123456789ABCDEF},
      {"FewDigitsBigEndian", "FF", kBe, 0xFF},
      {"FewDigitsLittleEndian", "3412", kLe, 0x1234},
      {"OddDigitCountLittleEndian", "F", kLe, 0xF0},
      {"SixteenDigitsLittleEndian", "0102030405060708", kLe, 0x0807060504030201},
      {"LowerCase", "deadbeef", kBe, 0xDEADBEEF},
      {"SpacesAndTabsAround", "  \tFF \t", kBe, 0xFF},
      {"ZeroXPrefix", "0xFF", kBe, 0xFF},
      {"ZeroXUpperPrefix", "0XFF", kLe, 0xFF},
      {"DollarPrefix", "$12", kBe, 0x12},
      {"HSuffix", "7Fh", kBe, 0x7F},
      {"HUpperSuffix", "7FH", kLe, 0x7F},
      {"SpacedBytes", "A2 01 00 00", kLe, 0x01A2},
      {"SpacedBytesBigEndian", "A2 01 00 00", kBe, 0xA2010000},
      {"Colons", "DE:AD:BE:EF", kBe, 0xDEADBEEF},
      {"Commas", "12,34", kBe, 0x1234},
      {"CommaAndSpace", "EF, BE, AD, DE", kLe, 0xDEADBEEF},
      {"Dashes", "12-34", kBe, 0x1234},
      {"Underscores", "12_34", kBe, 0x1234},
      {"RunOfSpaces", "12  34\t56", kBe, 0x123456},
      {"GroupsOfTwoBytes", "DEAD BEEF", kBe, 0xDEADBEEF},
      {"PrefixBeforeBytes", "0x12 34", kBe, 0x1234},
      {"EightBytes", "01 02 03 04 05 06 07 08", kBe, 0x0102030405060708},
      {"EightBytesLittleEndian", "01 02 03 04 05 06 07 08", kLe, 0x0807060504030201},
      {"Escapes", "\\xEF\\xBE\\xAD\\xDE", kLe, 0xDEADBEEF},
      {"EscapesUpperX", "\\X12\\X34", kBe, 0x1234},
      {"CArray", "{0x34, 0x12}", kLe, 0x1234},
      {"CArrayBigEndian", "{0x34,0x12}", kBe, 0x3412},
      {"CArrayTrailingComma", "{ 0x34, 0x12, }", kLe, 0x1234},
      {"CArrayEightBytes", "{0x01,0x02,0x03,0x04,0x05,0x06,0x07,0x08}", kBe, 0x0102030405060708},
      // Faults, each named where it lies.
      {"PrefixAlone", "0x", kBe, 0, HexFault::NoDigits, "0x"},
      {"SuffixAlone", "h", kBe, 0, HexFault::NoDigits, "h"},
      {"EmptyArray", "{ }", kLe, 0, HexFault::NoDigits, "{ }"},
      {"LetterBeyondF", "12G4", kBe, 0, HexFault::NotAHexDigit, "G"},
      {"FullwidthDigit", "1\xEF\xBC\x92", kBe, 0, HexFault::NotAHexDigit, "\xEF\xBC\x92"},
      {"ByteThatIsNotUtf8", "12\xFF", kLe, 0, HexFault::NotAHexDigit, "\xFF"},
      {"NulInside", std::string("12\0" "34", 5), kBe, 0, HexFault::NotAHexDigit, std::string(1, '\0')},
      {"SignBeforeDigits", "-12", kBe, 0, HexFault::StraySeparator, "-"},
      {"PrefixAndSuffix", "0x12h", kBe, 0, HexFault::NotAHexDigit, "h"},
      {"SeventeenDigits", "10000000000000000", kBe, 0, HexFault::MoreThan16Digits,
       "10000000000000000"},
      {"HalfByteFirst", "1 23", kBe, 0, HexFault::PartByte, "1"},
      {"HalfByteLater", "12:345", kLe, 0, HexFault::PartByte, "345"},
      {"NineBytes", "01 02 03 04 05 06 07 08 09", kBe, 0, HexFault::MoreThan8Bytes, "09"},
      {"NineBytesInGroups", "01020304 0506070809", kBe, 0, HexFault::MoreThan8Bytes,
       "0506070809"},
      {"MixedSeparators", "12 34:56", kBe, 0, HexFault::MixedSeparators, ":"},
      {"MixedAfterCommas", "12,34-56", kLe, 0, HexFault::MixedSeparators, "-"},
      {"TwoSeparatorsInARow", "12::34", kBe, 0, HexFault::StraySeparator, "::"},
      {"SeparatorAtTheEnd", "12:", kBe, 0, HexFault::StraySeparator, ":"},
      {"SeparatorAtTheStart", ",12", kBe, 0, HexFault::StraySeparator, ","},
      {"UnclosedArray", "{0x12, 0x34", kLe, 0, HexFault::UnclosedArray, "{0x12, 0x34"},
      {"ArrayElementWithoutPrefix", "{0x12, 34}", kLe, 0, HexFault::ElementWithoutPrefix, "34"},
      {"ArrayWithoutCommas", "{0x12 0x34}", kLe, 0, HexFault::ElementsWithoutCommas, " "},
      {"ArrayHalfByte", "{0x1, 0x2}", kLe, 0, HexFault::PartByte, "0x1"},
      {"ArrayNineBytes", "{0x01,0x02,0x03,0x04,0x05,0x06,0x07,0x08,0x09}", kBe, 0,
       HexFault::MoreThan8Bytes, "0x09"},
      {"EscapeHalfByte", "\\x1", kBe, 0, HexFault::PartByte, "\\x1"},
      {"EscapeWithoutDigits", "\\x\\x12", kBe, 0, HexFault::PartByte, "\\x"},
      {"NotAnEscape", "\\n12", kBe, 0, HexFault::NotAnEscape, "\\n"},
      {"BackslashAtTheEnd", "\\x12\\", kBe, 0, HexFault::NotAnEscape, "\\"},
      {"SpaceBetweenEscapes", "\\x12 \\x34", kBe, 0, HexFault::NotAHexDigit, " "},
      {"NineEscapes", "\\x01\\x02\\x03\\x04\\x05\\x06\\x07\\x08\\x09", kLe, 0,
       HexFault::MoreThan8Bytes, "\\x09"},
  };
}

class HexReadingTest : public testing::TestWithParam<ReadCase> {};

TEST_P(HexReadingTest, ReadsTheValueOrNamesTheFault) {
  const ReadCase& c = GetParam();
  const HexReading reading = ReadHexText(c.text, c.order);
  EXPECT_EQ(reading.fault, c.fault);
  // Compared as std::string, length counts as well, so the single NUL expected by NulInside
  // differs from an empty place.
  EXPECT_EQ(std::string(reading.where), c.where);
  // The cast gives both sides the same unsigned type, so 64-bit patterns are compared without a
  // signed and unsigned mix.
  EXPECT_EQ(static_cast<std::uint64_t>(reading.value), c.value);
}

// The row's name becomes the end of the test's name, so it must be unique in the list and hold
// just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Texts, HexReadingTest, testing::ValuesIn(ReadCases()),
                         [](const testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

// Plain digits are read exactly as the field of the same byte order commits them.
class PlainDigitsTest : public testing::TestWithParam<std::tuple<FieldRole, std::string>> {};

TEST_P(PlainDigitsTest, ReadAsTheFieldCommitsThem) {
  const auto& [order, digits] = GetParam();
  ConverterModel model;
  // Widening char by char is enough because the digits are ASCII. The text is put in directly, so
  // the key rules play no part in the comparison.
  model.Fields().Of(order).ReplaceContent(FieldText(digits.begin(), digits.end()));
  // The commit writes the value that the reader is measured against, so it has to run before the
  // comparison below.
  Commit(order, model.Fields(), model.currentValue);
  const HexReading reading = ReadHexText(digits, order);
  EXPECT_EQ(reading.fault, HexFault::None);
  EXPECT_EQ(reading.value, model.currentValue);
}

// Two orders times eight texts make 16 cases. They include odd digit counts, lower case and both
// ends of the signed range's bit patterns: "8000000000000000" is the most negative value in big
// endian but 0x80 in little endian.
INSTANTIATE_TEST_SUITE_P(Digits, PlainDigitsTest,
                         testing::Combine(testing::Values(kBe, kLe),
                                          testing::Values("1", "12", "123", "ABCDEF", "fedcba9876543",
                                                          "8000000000000000", "FFFFFFFFFFFFFFFF",
                                                          "0000000000000001")));

struct StyleCase {
  std::string name;
  HexStyle style;
  std::string written;  // of the digits 0123456789ABCDEF
  friend void PrintTo(const StyleCase& c, std::ostream* out) { *out << c.name; }
};

// Both tests below run for every style in the list, so a new style needs one row to be checked in
// writing and in reading back.
class HexStyleTest : public testing::TestWithParam<StyleCase> {};

// StyledHex is given no byte order: it groups the digits as they come, so the caller must already
// have put them in the order to be shown.
TEST_P(HexStyleTest, WritesTheBytesInTheirOrder) {
  EXPECT_EQ(StyledHex("0123456789ABCDEF", GetParam().style), GetParam().written);
}

// What a style writes, the reader of the same byte order reads back, for values
// whose bytes differ from their reversal.
TEST_P(HexStyleTest, ReadsBackInBothByteOrders) {
  // 0 and -1 consist of equal bytes and read alike in either order; the other four values would
  // come back changed if the bytes were swapped once too often.
  for (const std::int64_t value : {std::int64_t{0}, std::int64_t{-1}, std::int64_t{0x0123456789ABCDEF},
                                   std::int64_t{255}, INT64_MIN, std::int64_t{-2}}) {
    for (const FieldRole order : {kBe, kLe}) {
      // Writing and reading must use the same order, since the text carries no mark of it:
      // "0102030405060708" read as little endian is 0x0807060504030201.
      const std::string written = StyledHex(ShownAscii(order, value), GetParam().style);
      const HexReading reading = ReadHexText(written, order);
      // The written text is added to the message because the test's name tells the style but not
      // which value or order failed.
      EXPECT_EQ(reading.fault, HexFault::None) << written;
      EXPECT_EQ(reading.value, value) << written;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Styles, HexStyleTest,
    testing::Values(StyleCase{"Plain", HexStyle::Plain, "0123456789ABCDEF"},
                    StyleCase{"Prefixed", HexStyle::Prefixed, "0x0123456789ABCDEF"},
                    StyleCase{"Bytes", HexStyle::Bytes, "01 23 45 67 89 AB CD EF"},
                    StyleCase{"CArray", HexStyle::CArray,
                              "{0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF}"},
                    StyleCase{"Escaped", HexStyle::Escaped,
                              "\\x01\\x23\\x45\\x67\\x89\\xAB\\xCD\\xEF"}),
    [](const testing::TestParamInfo<StyleCase>& info) { return info.param.name; });

}  // namespace
}  // namespace byteloom
