// `byteloom --print TEXT`: the value of TEXT as the decimal field's commit
// reads it, and the forms written as the options ask.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "field_model.h"
#include "field_roles.h"
#include "key_rules.h"
#include "printed_forms.h"
#include "unicode_text.h"

namespace byteloom {
namespace {

// One text and the three lines expected for it. An empty output marks the text as rejected, and
// only then does the test read message, so accepted rows leave it at its default and a rejected
// row names it just when the text is out of range.
struct PrintCase {
  std::string name;
  FieldText text;
  // Empty for a rejected text.
  std::string output;
  // For a rejected text: what is said of it.
  const char* message = kNotANumber;
  // GoogleTest finds this by argument-dependent lookup and prints the row's name; otherwise a
  // failure could dump the raw bytes of the struct.
  friend void PrintTo(const PrintCase& c, std::ostream* out) { *out << c.name; }
};

// Three units short of 100 KiB, so that with "-42" appended the text is exactly 102400 units long.
const FieldText kLongSpaces(100 * 1024 - 3, u' ');
// Each character is a valid digit, so the rejection expected is the one for the range, not the one
// for a text that is no number.
const FieldText kLongDigits(100 * 1024, u'1');

// An accepted row expects decimal, big-endian and little-endian lines, each closed by a newline:
// 42 gives 42, then 2A as the last byte, then 2A as the first. The rejected rows keep two reasons
// apart: a well-formed number too large for 64 bits, such as $1 followed by sixteen zeros, is out
// of range, while a lone sign, a bare prefix or a non-ASCII digit is not a number. Spaces are
// accepted in front of a number but not behind it.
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

// The argument as the command line hands it over: UTF-8.
std::string Utf8(const FieldText& text) {
  std::string out;
  // The loop has no increment of its own: NextFromUtf16 moves the index past the character it
  // reads, by two units for a surrogate pair.
  for (std::size_t at = 0; at < text.size();) AppendUtf8(out, NextFromUtf16(text, at));
  return out;
}

// The decimal field's own commit on the same text, for the two hexadecimal lines.
ConverterModel Committed(const FieldText& text) {
  // A fresh model for each call, so no value from an earlier row can show through. The caller
  // reads the outcome from the returned model: currentValue for a rejected text, the two
  // hexadecimal fields for an accepted one.
  ConverterModel model;
  model.dec.ReplaceContent(text);
  Commit(FieldRole::Decimal, model.Fields(), model.currentValue);
  return model;
}

// Each text goes two ways, through PrintForms as UTF-8 and through the decimal field's commit as
// UTF-16, and the two results must agree. The table's output is compared first, for accepted and
// rejected rows alike.
TEST_P(PrintFormsTest, PrintsTheCommitsFormsOrRejects) {
  const PrintCase& c = GetParam();
  const PrintedForms printed = PrintForms(Utf8(c.text));
  EXPECT_EQ(printed.output, c.output);
  if (c.output.empty()) {
    EXPECT_EQ(printed.exitCode, 2);
    // ASSERT leaves the test here when there is no rejection, since the next line dereferences it.
    ASSERT_TRUE(printed.rejection.has_value());
    EXPECT_STREQ(printed.rejection->message, c.message) << printed.rejection->quoted;
    // A rejected text commits 0 in the window; here it prints nothing.
    EXPECT_EQ(Committed(c.text).currentValue, 0);
  } else {
    EXPECT_EQ(printed.exitCode, 0);
    EXPECT_FALSE(printed.rejection.has_value());
    const ConverterModel model = Committed(c.text);
    const FieldText hex = model.hex.FieldContent();
    const FieldText hexLittleEndian = model.hexLittleEndian.FieldContent();
    // Copying unit by unit narrows char16_t to char, which loses nothing as long as the field
    // holds ASCII hexadecimal digits.
    const std::string expectedHex(hex.begin(), hex.end());
    const std::string expectedLe(hexLittleEndian.begin(), hexLittleEndian.end());
    // Cuts off the decimal line, so only the two hexadecimal lines are held against the model. For
    // "255\n..." the newline is at 3 and the rest starts at 4. Without a newline, npos + 1 wraps
    // to 0 and the whole output is compared, which then fails.
    EXPECT_EQ(printed.output.substr(printed.output.find('\n') + 1),
              expectedHex + '\n' + expectedLe + '\n');
  }
}

INSTANTIATE_TEST_SUITE_P(Texts, PrintFormsTest, testing::ValuesIn(PrintCases()),
                         [](const testing::TestParamInfo<PrintCase>& info) { return info.param.name; });

// A rejected text with the complete line expected for it. The text is a plain byte string, not a
// FieldText, because some rows hold bytes that no UTF-16 text could carry. Rows that give no
// settings are read as decimal.
struct MessageCase {
  std::string name;
  std::string text;  // UTF-8, or bytes that are not
  std::string error;
  PrintSettings settings = {};
  friend void PrintTo(const MessageCase& c, std::ostream* out) { *out << c.name; }
};

class RejectionMessageTest : public testing::TestWithParam<MessageCase> {};

// Rebuilds the line from the rejection, adding the program's prefix and the newline, so a row's
// error must contain both.
TEST_P(RejectionMessageTest, QuotesTheTextSafely) {
  // The English message, as the command line says it without a translation.
  const PrintedForms printed = PrintForms(GetParam().text, GetParam().settings);
  ASSERT_TRUE(printed.rejection.has_value());
  EXPECT_EQ("byteloom: " + EnglishMessage(*printed.rejection) + '\n', GetParam().error);
}

// Only the first member, the form the text is read in, is set; the others keep their defaults.
const PrintSettings kFromBigEndian{FieldRole::HexBigEndian};
const PrintSettings kFromLittleEndian{FieldRole::HexLittleEndian};

INSTANTIATE_TEST_SUITE_P(
    Texts, RejectionMessageTest,
    testing::Values(
        MessageCase{"Plain", "12a", "byteloom: \"12a\" is not a decimal number\n"},
        MessageCase{"ControlCharacters", "1\x1B[2J\t\n\x7F",
                    "byteloom: \"1\\x1B[2J\\x09\\x0A\\x7F\" is not a decimal number\n"},
        MessageCase{"QuoteAndBackslash", "\"\\", "byteloom: \"\\\"\\\\\" is not a decimal number\n"},
        MessageCase{"InvisibleFormatCharacters", "1\u202E2\u200B3\uFEFF",
                    "byteloom: \"1\\u202E2\\u200B3\\uFEFF\" is not a decimal number\n"},
        MessageCase{"OtherCharactersAsUtf8", "\u4E00\U0001F600",
                    "byteloom: \"\u4E00\U0001F600\" is not a decimal number\n"},
        // Bytes that are not UTF-8, a surrogate's among them, each as \xNN.
        MessageCase{"BytesThatAreNotUtf8", "\xFF\xFE" "12\xED\xA0\x80\xC3",
                    "byteloom: \"\\xFF\\xFE12\\xED\\xA0\\x80\\xC3\" is not a decimal number\n"},
        MessageCase{"ReplacementCharacterItself", "\xEF\xBF\xBD" "1",
                    "byteloom: \"\xEF\xBF\xBD" "1\" is not a decimal number\n"},
        // The parse would stop at the NUL and read 12.
        MessageCase{"NulInsideDecimal", std::string("12\0" "34", 5),
                    "byteloom: \"12\\x0034\" is not a decimal number\n"},
        MessageCase{"NulInsideUnsignedDecimal", std::string("7\0", 2),
                    "byteloom: \"7\\x00\" is not a decimal number\n",
                    PrintSettings{FieldRole::Decimal, true}},
        MessageCase{"LongTextCut", std::string(100 * 1024, '1') + "x",
                    "byteloom: \"" + std::string(40, '1') + "...\" is not a decimal number\n"},
        MessageCase{"OutOfRange", "-9223372036854775809",
                    "byteloom: \"-9223372036854775809\" is out of range: a decimal number lies "
                    "from -9223372036854775808 to 9223372036854775807, a hexadecimal one has up to "
                    "16 digits\n"},
        MessageCase{"OutOfUnsignedRange", "-1",
                    "byteloom: \"-1\" is out of range: an unsigned decimal number lies from 0 to "
                    "18446744073709551615, a hexadecimal one has up to 16 digits\n",
                    PrintSettings{FieldRole::Decimal, true}},
        MessageCase{"HexWithTheCharacter", "12\xFF", "byteloom: \"12\\xFF\" is not "
                    "big-endian hexadecimal: \"\\xFF\" is not a hexadecimal digit\n", kFromBigEndian},
        MessageCase{"HexWithTheGroup", "12 345", "byteloom: \"12 345\" is not little-endian "
                    "hexadecimal: \"345\" does not make whole bytes (two digits a byte)\n",
                    kFromLittleEndian},
        MessageCase{"HexPlaceholderInsideTheText", "%2 %1", "byteloom: \"%2 %1\" is not "
                    "big-endian hexadecimal: \"%\" is not a hexadecimal digit\n", kFromBigEndian},
        MessageCase{"HexWithoutDetail", "0x", "byteloom: \"0x\" is not big-endian "
                    "hexadecimal: it has no digits\n", kFromBigEndian}),
    [](const testing::TestParamInfo<MessageCase>& info) { return info.param.name; });

// The forms chosen, their order, the hexadecimal style, unsigned decimal, the
// byte order read and JSON, each on a value whose forms differ.
struct SettingsCase {
  std::string name;
  std::string text;
  PrintSettings settings;
  // Compared for rejected rows too: plain output is then empty, but JSON still prints an object
  // holding the error.
  std::string output;
  // Any value but 0 also means that the row expects a rejection.
  int exitCode = 0;
  friend void PrintTo(const SettingsCase& c, std::ostream* out) { *out << c.name; }
};

PrintSettings Only(std::vector<PrintedForm> forms, HexStyle style = HexStyle::Plain) {
  PrintSettings settings;
  settings.forms = std::move(forms);
  settings.style = style;
  return settings;
}

// Takes its settings by value, so it can wrap the result of Only or start from defaults with {}.
PrintSettings Json(PrintSettings settings) {
  settings.json = true;
  return settings;
}

std::vector<SettingsCase> SettingsCases() {
  return {
      {"OnlyBigEndian", "255", Only({kBe}), "00000000000000FF\n"},
      {"OnlyInTheOrderGiven", "255", Only({kLe, kDec}), "FF00000000000000\n255\n"},
      {"OnlyTheSameTwice", "1", Only({kBe, kBe}), "0000000000000001\n0000000000000001\n"},
      {"StylePrefixed", "255", Only({kDec, kBe, kLe}, HexStyle::Prefixed),
       "255\n0x00000000000000FF\n0xFF00000000000000\n"},
      {"StyleBytes", "-2", Only({kBe}, HexStyle::Bytes), "FF FF FF FF FF FF FF FE\n"},
      {"StyleCArray", "4660", Only({kLe}, HexStyle::CArray),
       "{0x34, 0x12, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}\n"},
      {"StyleEscaped", "4660", Only({kBe}, HexStyle::Escaped),
       "\\x00\\x00\\x00\\x00\\x00\\x00\\x12\\x34\n"},
      {"UnsignedLargest", "18446744073709551615", PrintSettings{kDec, true},
       "18446744073709551615\nFFFFFFFFFFFFFFFF\nFFFFFFFFFFFFFFFF\n"},
      {"UnsignedOfAHexadecimalPattern", "FFFFFFFFFFFFFFFE", PrintSettings{kBe, true, {kDec}},
       "18446744073709551614\n"},
      {"SignedOfTheSamePattern", "FFFFFFFFFFFFFFFE", PrintSettings{kBe, false, {kDec}}, "-2\n"},
      {"UnsignedEmptyIsZero", "", PrintSettings{kDec, true, {kDec}}, "0\n"},
      {"UnsignedMinusZero", "-0", PrintSettings{kDec, true},
       "0\n0000000000000000\n0000000000000000\n"},
      {"UnsignedMinusZeros", " -000", PrintSettings{kDec, true, {kDec}}, "0\n"},
      {"FromLittleEndianBytes", "EF BE AD DE", PrintSettings{kLe},
       "3735928559\n00000000DEADBEEF\nEFBEADDE00000000\n"},
      {"FromBigEndianCArray", "{0xDE, 0xAD}", PrintSettings{kBe}, "57005\n000000000000DEAD\nADDE000000000000\n"},
      {"RejectedFromHexadecimal", "12 3", PrintSettings{kBe}, "", 2},
      {"Json", "255", Json({}),
       "{\"input\":\"255\",\"dec\":\"255\",\"be\":\"00000000000000FF\",\"le\":\"FF00000000000000\"}\n"},
      {"JsonOnlyAndStyle", "1", Json(Only({kLe}, HexStyle::Bytes)),
       "{\"input\":\"1\",\"le\":\"01 00 00 00 00 00 00 00\"}\n"},
      {"JsonOneKeyAForm", "5", Json(Only({kBe, kDec, kBe, kDec})),
       "{\"input\":\"5\",\"be\":\"0000000000000005\",\"dec\":\"5\"}\n"},
      {"JsonRejected", "12a", Json({}),
       "{\"input\":\"12a\",\"error\":\"\\\"12a\\\" is not a decimal number\"}\n", 2},
      {"JsonEscapesTheInput", "\"1\t\xFF", Json({}),
       "{\"input\":\"\\\"1\\u0009\\uFFFD\",\"error\":\"\\\"\\\\\\\"1\\\\x09\\\\xFF\\\" is not a decimal number\"}\n", 2},
      {"JsonKeepsUtf8", "\xE4\xB8\x80", Json({}),
       "{\"input\":\"\xE4\xB8\x80\",\"error\":\"\\\"\xE4\xB8\x80\\\" is not a decimal number\"}\n", 2},
  };
}

class PrintSettingsTest : public testing::TestWithParam<SettingsCase> {};

// Output, exit code and rejection are checked on every row without a branch, so a failure code
// without a rejection, or the reverse, fails the test.
TEST_P(PrintSettingsTest, WritesTheChosenForms) {
  const SettingsCase& c = GetParam();
  const PrintedForms printed = PrintForms(c.text, c.settings);
  EXPECT_EQ(printed.output, c.output);
  EXPECT_EQ(printed.exitCode, c.exitCode);
  EXPECT_EQ(printed.rejection.has_value(), c.exitCode != 0);
}

INSTANTIATE_TEST_SUITE_P(Settings, PrintSettingsTest, testing::ValuesIn(SettingsCases()),
                         [](const testing::TestParamInfo<SettingsCase>& info) { return info.param.name; });

// Fifty characters are far below the limit that the message names, so RejectLongLine rejects
// whatever it is handed and leaves measuring to its caller. Fifty is also more than the forty that
// are quoted, so the cut shows.
TEST(LongLineTest, RejectedUnreadWithItsStartQuoted) {
  const PrintedForms printed = RejectLongLine(std::string(50, '7'), Json({}));
  EXPECT_EQ(printed.exitCode, 2);
  ASSERT_TRUE(printed.rejection.has_value());
  EXPECT_EQ(EnglishMessage(*printed.rejection),
            "\"" + std::string(40, '7') + "...\" is too long: a line holds at most 1048576 bytes");
  // The JSON input holds all fifty characters; only the error's quotation is shortened. The check
  // stops at the error key because the message was compared above.
  EXPECT_TRUE(printed.output.starts_with("{\"input\":\"" + std::string(50, '7') + "\",\"error\":"));
}

}  // namespace
}  // namespace byteloom
