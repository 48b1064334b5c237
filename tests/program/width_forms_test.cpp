// --print at each width and in the forms beyond the fields' own: every
// width's range edges, the byte orders within the width, binary, octal and
// IEEE-754 floating point read and written, and what is rejected and why.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "float_text.h"
#include "printed_forms.h"

namespace byteloom {
namespace {

constexpr PrintedForm kDec = PrintedForm::Decimal;
constexpr PrintedForm kBe = PrintedForm::HexBigEndian;
constexpr PrintedForm kLe = PrintedForm::HexLittleEndian;
constexpr PrintedForm kBin = PrintedForm::Binary;
constexpr PrintedForm kOct = PrintedForm::Octal;
constexpr PrintedForm kFloat = PrintedForm::Float;
const std::vector<PrintedForm> kEveryInteger{kDec, kBe, kLe, kBin, kOct};

PrintSettings At(int width, PrintedForm from, std::vector<PrintedForm> forms,
                 bool unsignedDecimal = false, HexStyle style = HexStyle::Plain) {
  PrintSettings settings;
  settings.width = width;
  settings.from = from;
  settings.forms = std::move(forms);
  settings.unsignedDecimal = unsignedDecimal;
  settings.style = style;
  return settings;
}

struct FormsCase {
  std::string name;
  std::string text;
  PrintSettings settings;
  std::string output;
  friend void PrintTo(const FormsCase& c, std::ostream* out) { *out << c.name; }
};

std::vector<FormsCase> FormsCases() {
  return {
      {"LittleEndianBytesIn32Bits", "EF BE AD DE", At(32, kLe, {kDec, kBe, kLe}),
       "-559038737\nDEADBEEF\nEFBEADDE\n"},
      {"Signed8Lowest", "-128", At(8, kDec, kEveryInteger), "-128\n80\n80\n10000000\n200\n"},
      {"Signed8Highest", "127", At(8, kDec, kEveryInteger), "127\n7F\n7F\n01111111\n177\n"},
      {"Unsigned8Highest", "255", At(8, kDec, kEveryInteger, true), "255\nFF\nFF\n11111111\n377\n"},
      {"Signed16Lowest", "-32768", At(16, kDec, kEveryInteger),
       "-32768\n8000\n0080\n1000000000000000\n100000\n"},
      {"Signed16Highest", "32767", At(16, kDec, {kDec, kBe, kLe, kOct}), "32767\n7FFF\nFF7F\n077777\n"},
      {"Unsigned16Highest", "65535", At(16, kDec, {kDec, kBe, kOct}, true), "65535\nFFFF\n177777\n"},
      {"Signed32Lowest", "-2147483648", At(32, kDec, {kDec, kBe, kLe, kOct}),
       "-2147483648\n80000000\n00000080\n20000000000\n"},
      {"Signed32Highest", "2147483647", At(32, kDec, {kBe, kLe}), "7FFFFFFF\nFFFFFF7F\n"},
      {"Unsigned32Highest", "4294967295", At(32, kDec, {kDec, kBe, kOct}, true),
       "4294967295\nFFFFFFFF\n37777777777\n"},
      {"Signed64Lowest", "-9223372036854775808", At(64, kDec, {kBin, kOct}),
       "1" + std::string(63, '0') + "\n1" + std::string(21, '0') + "\n"},
      {"Unsigned64Highest", "18446744073709551615", At(64, kDec, {kOct}, true),
       "1" + std::string(21, '7') + "\n"},
      {"MinusOneAt16", "-1", At(16, kDec, {kDec, kBe, kBin}), "-1\nFFFF\n1111111111111111\n"},
      // Plain hexadecimal is widened as the fields widen it, at the width.
      {"BigEndianWidenedInFront", "BEEF", At(32, kBe, {kDec, kBe, kLe}), "48879\n0000BEEF\nEFBE0000\n"},
      {"LittleEndianWidenedBehind", "EFBE", At(32, kLe, {kDec, kBe, kLe}), "48879\n0000BEEF\nEFBE0000\n"},
      {"LittleEndianOfOneByte", "80", At(16, kLe, {kDec, kBe}), "128\n0080\n"},
      {"SignOfTheWidth", "FF", At(8, kBe, {kDec}), "-1\n"},
      {"StyledAtTheWidth", "4660", At(16, kDec, {kBe, kLe}, false, HexStyle::CArray),
       "{0x12, 0x34}\n{0x34, 0x12}\n"},
      {"BinaryInBytes", "-2", At(16, kDec, {kBin}, false, HexStyle::Bytes),
       "11111111 11111110\n"},
      {"BinaryWidenedInFront", "101", At(8, kBin, {kDec, kBin}), "5\n00000101\n"},
      {"BinaryInGroups", "1111 0000", At(8, kBin, {kDec}, true), "240\n"},
      {"OctalWidenedInFront", "17", At(16, kOct, {kDec, kOct}), "15\n000017\n"},
      {"OctalOfAll64Bits", "1777777777777777777777", At(64, kOct, {kDec}), "-1\n"},
      {"EmptyBinaryIsZero", "", At(8, kBin, {kDec}), "0\n"},
  };
}

class WidthFormsTest : public testing::TestWithParam<FormsCase> {};

TEST_P(WidthFormsTest, ReadsAndWritesAtTheWidth) {
  const FormsCase& c = GetParam();
  const PrintedForms printed = PrintForms(c.text, c.settings);
  EXPECT_EQ(printed.exitCode, 0);
  EXPECT_EQ(printed.output, c.output);
}

INSTANTIATE_TEST_SUITE_P(Widths, WidthFormsTest, testing::ValuesIn(FormsCases()),
                         [](const testing::TestParamInfo<FormsCase>& info) { return info.param.name; });

// The published IEEE-754 patterns: read from their decimal texts, and the
// patterns written back as those texts.
struct IeeeCase {
  std::string name;
  int width;
  std::string decimal;
  std::string pattern;  // big-endian hexadecimal
  friend void PrintTo(const IeeeCase& c, std::ostream* out) { *out << c.name; }
};

class IeeeValuesTest : public testing::TestWithParam<IeeeCase> {};

TEST_P(IeeeValuesTest, ReadsThePatternAndWritesItBack) {
  const IeeeCase& c = GetParam();
  EXPECT_EQ(PrintForms(c.decimal, At(c.width, kFloat, {kBe})).output, c.pattern + "\n");
  EXPECT_EQ(PrintForms(c.pattern, At(c.width, kBe, {kFloat})).output, c.decimal + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Published, IeeeValuesTest,
    testing::Values(IeeeCase{"Binary64One", 64, "1", "3FF0000000000000"},
                    IeeeCase{"Binary64Tenth", 64, "0.1", "3FB999999999999A"},
                    IeeeCase{"Binary64SmallestSubnormal", 64, "5e-324", "0000000000000001"},
                    IeeeCase{"Binary64LargestFinite", 64, "1.7976931348623157e+308",
                             "7FEFFFFFFFFFFFFF"},
                    IeeeCase{"Binary64MinusZero", 64, "-0", "8000000000000000"},
                    IeeeCase{"Binary64Infinity", 64, "-inf", "FFF0000000000000"},
                    IeeeCase{"Binary64QuietNan", 64, "nan(0x8000000000000)", "7FF8000000000000"},
                    IeeeCase{"Binary64NanWithSignAndPayload", 64, "-nan(0x1)", "FFF0000000000001"},
                    IeeeCase{"Binary32One", 32, "1", "3F800000"},
                    IeeeCase{"Binary32Tenth", 32, "0.1", "3DCCCCCD"},
                    IeeeCase{"Binary32LargestFinite", 32, "3.4028235e+38", "7F7FFFFF"},
                    IeeeCase{"Binary32Nan", 32, "nan(0x400000)", "7FC00000"},
                    IeeeCase{"Binary16One", 16, "1", "3C00"},
                    // 65500 is the shortest text that reads back to 65504's pattern.
                    IeeeCase{"Binary16LargestFinite", 16, "65500", "7BFF"},
                    IeeeCase{"Binary16SmallestSubnormal", 16, "6e-08", "0001"},
                    IeeeCase{"Binary16Infinity", 16, "inf", "7C00"}),
    [](const testing::TestParamInfo<IeeeCase>& info) { return info.param.name; });

// Texts rounded to the nearest pattern, and the spellings read beside the
// ones written.
struct FloatTextCase {
  std::string name;
  int width;
  std::string text;
  std::uint64_t bits;
  friend void PrintTo(const FloatTextCase& c, std::ostream* out) { *out << c.name; }
};

class FloatTextTest : public testing::TestWithParam<FloatTextCase> {};

TEST_P(FloatTextTest, RoundsToTheNearestPattern) {
  const FloatTextCase& c = GetParam();
  const FloatTextReading reading = ReadFloatText(c.text, c.width);
  EXPECT_EQ(reading.fault, FloatFault::None);
  EXPECT_EQ(reading.bits, c.bits);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, FloatTextTest,
    testing::Values(FloatTextCase{"Binary16Exact65504", 16, "65504", 0x7BFF},
                    FloatTextCase{"Binary16JustBelowInfinity", 16, "65519.99", 0x7BFF},
                    // 1 + 2^-11 lies half-way between 1 and the next binary16
                    // number: even 1 is taken, and a hair above it is not.
                    FloatTextCase{"Binary16TieToEven", 16, "1.00048828125", 0x3C00},
                    FloatTextCase{"Binary16PastTheTie", 16, "1.0004882812500000000000001", 0x3C01},
                    FloatTextCase{"Binary16ShortOfTheTie", 16, "1.4650878906249999999999999", 0x3DDC},
                    FloatTextCase{"Binary16HalfTheSmallestIsZero", 16, "2.98023223876953125e-8", 0},
                    FloatTextCase{"Binary16PastHalfTheSmallest", 16, "2.98023223876953126e-8", 1},
                    FloatTextCase{"Binary16Negative", 16, "-2", 0xC000},
                    FloatTextCase{"Binary16Underflow", 16, "1e-30", 0},
                    FloatTextCase{"HexadecimalFloat", 32, "0x1.8p1", 0x40400000},
                    FloatTextCase{"HexadecimalFloatAt16", 16, "-0x1p-24", 0x8001},
                    FloatTextCase{"SpacesAround", 64, "  2.5\t", 0x4004000000000000},
                    FloatTextCase{"PlusSign", 32, "+1", 0x3F800000},
                    FloatTextCase{"InfinitySpelledOut", 32, "-Infinity", 0xFF800000},
                    FloatTextCase{"PlainNanIsQuiet", 16, "NaN", 0x7E00},
                    FloatTextCase{"SignallingNanKept", 32, "nan(0x1)", 0x7F800001},
                    FloatTextCase{"Binary64Underflow", 64, "1e-400", 0},
                    FloatTextCase{"EmptyIsZero", 64, "", 0}),
    [](const testing::TestParamInfo<FloatTextCase>& info) { return info.param.name; });

// What is rejected at a width or in a form, and the reason given.
struct RejectedCase {
  std::string name;
  std::string text;
  PrintSettings settings;
  std::string message;
  friend void PrintTo(const RejectedCase& c, std::ostream* out) { *out << c.name; }
};

class RejectedAtWidthTest : public testing::TestWithParam<RejectedCase> {};

TEST_P(RejectedAtWidthTest, SaysWhy) {
  const RejectedCase& c = GetParam();
  const PrintedForms printed = PrintForms(c.text, c.settings);
  EXPECT_EQ(printed.exitCode, 2);
  EXPECT_EQ(printed.output, "");
  ASSERT_TRUE(printed.rejection.has_value());
  EXPECT_EQ(EnglishMessage(*printed.rejection), c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Rejections, RejectedAtWidthTest,
    testing::Values(
        RejectedCase{"BelowSigned8", "-129", At(8, kDec, {kDec}),
                     "\"-129\" is out of range: an 8-bit decimal number lies from -128 to 127"},
        RejectedCase{"AboveSigned8", "128", At(8, kDec, {kDec}),
                     "\"128\" is out of range: an 8-bit decimal number lies from -128 to 127"},
        RejectedCase{"AboveUnsigned8", "256", At(8, kDec, {kDec}, true),
                     "\"256\" is out of range: an unsigned 8-bit decimal number lies from 0 to 255"},
        RejectedCase{"NegativeUnsigned8", "-1", At(8, kDec, {kDec}, true),
                     "\"-1\" is out of range: an unsigned 8-bit decimal number lies from 0 to 255"},
        RejectedCase{"BeyondEven64Bits", "99999999999999999999", At(16, kDec, {kDec}),
                     "\"99999999999999999999\" is out of range: a 16-bit decimal number lies from "
                     "-32768 to 32767"},
        RejectedCase{"NotANumberAtAWidth", "12a", At(16, kDec, {kDec}),
                     "\"12a\" is not a decimal number"},
        RejectedCase{"AboveSigned16", "32768", At(16, kDec, {kDec}),
                     "\"32768\" is out of range: a 16-bit decimal number lies from -32768 to 32767"},
        RejectedCase{"AboveUnsigned16", "65536", At(16, kDec, {kDec}, true),
                     "\"65536\" is out of range: an unsigned 16-bit decimal number lies from 0 to "
                     "65535"},
        RejectedCase{"BelowSigned32", "-2147483649", At(32, kDec, {kDec}),
                     "\"-2147483649\" is out of range: a 32-bit decimal number lies from "
                     "-2147483648 to 2147483647"},
        RejectedCase{"AboveUnsigned32", "4294967296", At(32, kDec, {kDec}, true),
                     "\"4294967296\" is out of range: an unsigned 32-bit decimal number lies from 0 "
                     "to 4294967295"},
        RejectedCase{"BigEndianBeyondTheWidth", "1FF", At(8, kBe, {kDec}),
                     "\"1FF\" is not big-endian hexadecimal: it does not fit in 8 bits"},
        RejectedCase{"LittleEndianBytesBeyondTheWidth", "01 02 03", At(16, kLe, {kDec}),
                     "\"01 02 03\" is not little-endian hexadecimal: it does not fit in 16 bits"},
        RejectedCase{"NotABinaryDigit", "102", At(8, kBin, {kDec}),
                     "\"102\" is not binary: \"2\" is not a binary digit"},
        RejectedCase{"MoreBitsThanTheWidth", "111111111", At(8, kBin, {kDec}),
                     "\"111111111\" is not binary: it has more digits than 8 bits take"},
        RejectedCase{"PrefixIsNoBinaryDigit", "0b1", At(8, kBin, {kDec}),
                     "\"0b1\" is not binary: \"b\" is not a binary digit"},
        RejectedCase{"NotAnOctalDigit", "78", At(16, kOct, {kDec}),
                     "\"78\" is not octal: \"8\" is not an octal digit"},
        RejectedCase{"OctalBeyond8Bits", "400", At(8, kOct, {kDec}),
                     "\"400\" is not octal: it does not fit in 8 bits"},
        RejectedCase{"OctalBeyond64Bits", "2000000000000000000000", At(64, kOct, {kDec}),
                     "\"2000000000000000000000\" is not octal: it does not fit in 64 bits"},
        RejectedCase{"MoreOctalDigitsThanTheWidth", "0000", At(8, kOct, {kDec}),
                     "\"0000\" is not octal: it has more digits than 8 bits take"},
        RejectedCase{"NotAFloat", "1.5x", At(32, kFloat, {kBe}),
                     "\"1.5x\" is not a floating-point number"},
        RejectedCase{"FloatWithTheLocalesComma", "1,5", At(64, kFloat, {kBe}),
                     "\"1,5\" is not a floating-point number"},
        RejectedCase{"BeyondBinary16", "65520", At(16, kFloat, {kBe}),
                     "\"65520\" is out of range: rounded to binary16 it would be infinite (write inf "
                     "for an infinity)"},
        RejectedCase{"BeyondBinary32", "3.5e38", At(32, kFloat, {kBe}),
                     "\"3.5e38\" is out of range: rounded to binary32 it would be infinite (write "
                     "inf for an infinity)"},
        RejectedCase{"BeyondBinary64", "1e309", At(64, kFloat, {kBe}),
                     "\"1e309\" is out of range: rounded to binary64 it would be infinite (write "
                     "inf for an infinity)"},
        RejectedCase{"NanPayloadBeyondTheFraction", "nan(0x800000)", At(32, kFloat, {kBe}),
                     "\"nan(0x800000)\" is out of range: a NaN's payload lies from 0x1 to 0x7FFFFF"},
        RejectedCase{"NanOfNoPayload", "nan(0x0)", At(16, kFloat, {kBe}),
                     "\"nan(0x0)\" is out of range: a NaN's payload lies from 0x1 to 0x3FF"},
        RejectedCase{"NanOfNoHexadecimal", "nan(0xZ)", At(64, kFloat, {kBe}),
                     "\"nan(0xZ)\" is not a floating-point number"}),
    [](const testing::TestParamInfo<RejectedCase>& info) { return info.param.name; });

}  // namespace
}  // namespace byteloom
