// `byteloom --print TEXT`: the value of TEXT as the decimal field's commit reads it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "field_model.h"
#include "key_rules.h"
#include "printed_forms.h"

namespace byteloom {
namespace {

struct PrintCase {
  std::string name;
  FieldText text;
  // Empty for a rejected text.
  std::string output;
  // For a rejected text: what is said of it.
  const char* message = kNotANumber;
  friend void PrintTo(const PrintCase& c, std::ostream* out) { *out << c.name; }
};

const FieldText kLongSpaces(100 * 1024 - 3, u' ');
const FieldText kLongDigits(100 * 1024, u'1');

std::vector<PrintCase> PrintCases() {
  return {
      {"Minimum", u"-9223372036854775808",
       "-9223372036854775808\n8000000000000000\n0000000000000080\n"},
      {"Maximum", u"9223372036854775807", "9223372036854775807\n7FFFFFFFFFFFFFFF\nFFFFFFFFFFFFFF7F\n"},
      {"HexPrefix", u"$FF", "255\n00000000000000FF\nFF00000000000000\n"},
      {"LeadingSpace", u" 255", "255\n00000000000000FF\nFF00000000000000\n"},
      {"LeadingZerosAndPlus", u"+000042", "42\n000000000000002A\n2A00000000000000\n"},
      {"MinusOne", u"-1", "-1\nFFFFFFFFFFFFFFFF\nFFFFFFFFFFFFFFFF\n"},
      {"EmptyIsZero", u"", "0\n0000000000000000\n0000000000000000\n"},
      {"HundredKilobytesOfSpacesBeforeANumber", kLongSpaces + u"-42",
       "-42\nFFFFFFFFFFFFFFD6\nD6FFFFFFFFFFFFFF\n"},
      {"TrailingLetter", u"12a", ""},
      {"BeyondTheRange", u"9999999999999999999", "", kOutOfRange},
      {"OneBelowTheMinimum", u"-9223372036854775809", "", kOutOfRange},
      {"HundredKilobytesOfDigits", kLongDigits, "", kOutOfRange},
      {"OnlySpaces", u"   ", ""},
      {"TrailingSpace", u"255 ", ""},
      {"FullwidthDigit", u"\uFF12" u"55", ""},
      {"ArabicIndicDigits", u"\u0662\u0665\u0665", ""},
      {"SuperscriptTwo", u"\u00B2", ""},
      // Written as numbers, beyond what 64 bits hold.
      {"SeventeenHexadecimalDigits", u"$10000000000000000", "", kOutOfRange},
      {"NegativeHexadecimalTooLong", u" -0x10000000000000000", "", kOutOfRange},
      // Not written as numbers at all.
      {"SignAlone", u"-", ""},
      {"PrefixAlone", u"0x", ""},
      {"HexadecimalLetterWithoutPrefix", u"FF", ""},
      {"TwoSigns", u"--1", ""},
  };
}

class PrintFormsTest : public testing::TestWithParam<PrintCase> {};

// The decimal field's own commit on the same text, for the two hexadecimal lines.
ConverterModel Committed(const FieldText& text) {
  ConverterModel model;
  model.dec.ReplaceContent(text);
  Commit(FieldRole::Decimal, model.Fields(), model.currentValue);
  return model;
}

TEST_P(PrintFormsTest, PrintsTheCommitsFormsOrRejects) {
  const PrintCase& c = GetParam();
  const PrintedForms printed = PrintForms(c.text);
  EXPECT_EQ(printed.output, c.output);
  if (c.output.empty()) {
    EXPECT_EQ(printed.exitCode, 2);
    EXPECT_STREQ(printed.message, c.message) << printed.quoted;
    // A rejected text commits 0 in the window; here it prints nothing.
    EXPECT_EQ(Committed(c.text).currentValue, 0);
  } else {
    EXPECT_EQ(printed.exitCode, 0);
    EXPECT_EQ(printed.message, nullptr);
    const ConverterModel model = Committed(c.text);
    const FieldText hex = model.hex.FieldContent();
    const FieldText hexLittleEndian = model.hexLittleEndian.FieldContent();
    const std::string expectedHex(hex.begin(), hex.end());
    const std::string expectedLe(hexLittleEndian.begin(), hexLittleEndian.end());
    EXPECT_EQ(printed.output.substr(printed.output.find('\n') + 1),
              expectedHex + '\n' + expectedLe + '\n');
  }
}

INSTANTIATE_TEST_SUITE_P(Texts, PrintFormsTest, testing::ValuesIn(PrintCases()),
                         [](const testing::TestParamInfo<PrintCase>& info) { return info.param.name; });

struct MessageCase {
  std::string name;
  FieldText text;
  std::string error;
  friend void PrintTo(const MessageCase& c, std::ostream* out) { *out << c.name; }
};

class RejectionMessageTest : public testing::TestWithParam<MessageCase> {};

TEST_P(RejectionMessageTest, QuotesTheTextSafely) {
  // The English message, as the command line says it without a translation.
  const PrintedForms printed = PrintForms(GetParam().text);
  ASSERT_NE(printed.message, nullptr);
  std::string said = printed.message;
  said.replace(said.find("%1"), 2, printed.quoted);
  EXPECT_EQ(said + '\n', GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, RejectionMessageTest,
    testing::Values(
        MessageCase{"Plain", u"12a", "byteloom: \"12a\" is not a decimal number\n"},
        MessageCase{"ControlCharacters", u"1\x1B[2J\t\n\x7F",
                    "byteloom: \"1\\x1B[2J\\x09\\x0A\\x7F\" is not a decimal number\n"},
        MessageCase{"QuoteAndBackslash", u"\"\\", "byteloom: \"\\\"\\\\\" is not a decimal number\n"},
        MessageCase{"InvisibleFormatCharacters", u"1\u202E2\u200B3\uFEFF",
                    "byteloom: \"1\\u202E2\\u200B3\\uFEFF\" is not a decimal number\n"},
        MessageCase{"OtherCharactersAsUtf8", u"\u4E00\U0001F600",
                    "byteloom: \"\u4E00\U0001F600\" is not a decimal number\n"},
        MessageCase{"LoneSurrogate", FieldText(1, char16_t{0xD800}),
                    "byteloom: \"\\uD800\" is not a decimal number\n"},
        MessageCase{"LongTextCut", kLongDigits + u"x",
                    "byteloom: \"" + std::string(40, '1') + "...\" is not a decimal number\n"},
        MessageCase{"OutOfRange", u"-9223372036854775809",
                    "byteloom: \"-9223372036854775809\" is out of range: a decimal number lies "
                    "from -9223372036854775808 to 9223372036854775807, a hexadecimal one has up to "
                    "16 digits\n"}),
    [](const testing::TestParamInfo<MessageCase>& info) { return info.param.name; });

}  // namespace
}  // namespace byteloom
