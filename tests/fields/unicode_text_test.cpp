// Characters spelt in UTF-16 and UTF-8, read back, and escaped for messages.
#include "unicode_text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

namespace byteloom {
namespace {

// Reads a whole text by calling the reader until the position reaches the end. The loop has no
// step of its own: NextFromUtf16 must move `at` forward on every call, past broken input too, or
// the loop would not end. An empty text gives an empty string without a call.
std::u32string DecodedUtf16(std::u16string_view text) {
  std::u32string out;
  for (std::size_t at = 0; at < text.size();) out += NextFromUtf16(text, at);
  return out;
}

// The UTF-8 twin of DecodedUtf16, with the same demand on NextFromUtf8. How far each call moves
// shows in the length of the result, so the tests below check the step as well as the value.
std::u32string DecodedUtf8(std::string_view text) {
  std::u32string out;
  for (std::size_t at = 0; at < text.size();) out += NextFromUtf8(text, at);
  return out;
}

// A character and how each encoding spells it.
struct SpeltCase {
  std::string name;
  char32_t code;
  std::string utf8;
  std::u16string utf16;
  // GoogleTest prints a parameter through this overload; without it a failure would show the
  // struct as raw bytes.
  friend void PrintTo(const SpeltCase& c, std::ostream* out) { *out << c.name; }
};

// Both tests below run over the same rows, so each spelling is checked in both directions.
class SpeltCharacterTest : public ::testing::TestWithParam<SpeltCase> {};

TEST_P(SpeltCharacterTest, EncodesAsSpelt) {
  const SpeltCase& c = GetParam();
  std::string utf8 = "<";  // appends behind what is there
  AppendUtf8(utf8, c.code);
  EXPECT_EQ(utf8, "<" + c.utf8);
  std::u16string utf16 = u"<";
  AppendUtf16(utf16, c.code);
  EXPECT_EQ(utf16, u"<" + c.utf16);
}

TEST_P(SpeltCharacterTest, DecodesAsOneCharacter) {
  const SpeltCase& c = GetParam();
  // Comparing with a string of length one fails on a wrong value and also on a second character
  // read from leftover units.
  EXPECT_EQ(DecodedUtf8(c.utf8), std::u32string(1, c.code));
  EXPECT_EQ(DecodedUtf16(c.utf16), std::u32string(1, c.code));
}

// The rows sit on both sides of each change of length: 7F and 80, 7FF and 800, FFFF and 10000, and
// around the surrogate range. The pair for 1F600 comes from F600, what is left after taking off
// 10000: its upper ten bits, 3D, are added to D800 and its lower ten, 200, to DC00. Nul is built
// by count because a plain literal would end at its first zero and give an empty string.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpeltCharacterTest,
    ::testing::Values(SpeltCase{"Nul", 0x00, std::string(1, '\0'), std::u16string(1, u'\0')},
                      SpeltCase{"LastAscii", 0x7F, "\x7F", u"\x7F"},
                      SpeltCase{"FirstTwoBytes", 0x80, "\xC2\x80", u"\x80"},
                      SpeltCase{"LastTwoBytes", 0x7FF, "\xDF\xBF", u"\x7FF"},
                      SpeltCase{"FirstThreeBytes", 0x800, "\xE0\xA0\x80", u"\x800"},
                      SpeltCase{"Cjk", 0x4E2D, "\xE4\xB8\xAD", u"\x4E2D"},
                      SpeltCase{"BeforeSurrogates", 0xD7FF, "\xED\x9F\xBF", u"\xD7FF"},
                      SpeltCase{"AfterSurrogates", 0xE000, "\xEE\x80\x80", u"\xE000"},
                      SpeltCase{"LastOf16Bits", 0xFFFF, "\xEF\xBF\xBF", u"\xFFFF"},
                      SpeltCase{"FirstBeyond16Bits", 0x10000, "\xF0\x90\x80\x80",
                                u"\xD800\xDC00"},
                      SpeltCase{"Emoji", 0x1F600, "\xF0\x9F\x98\x80", u"\xD83D\xDE00"},
                      SpeltCase{"Last", 0x10FFFF, "\xF4\x8F\xBF\xBF", u"\xDBFF\xDFFF"}),
    [](const auto& info) { return info.param.name; });

// A text and the characters read from it, one call after the other.
template <typename Text>
struct DecodeCase {
  std::string name;
  Text text;
  std::u32string expected;
  friend void PrintTo(const DecodeCase& c, std::ostream* out) { *out << c.name; }
};

using Utf16Case = DecodeCase<std::u16string>;
class Utf16ReadTest : public ::testing::TestWithParam<Utf16Case> {};

// A half without its partner comes back as its own value, not as a replacement character, and
// takes up one unit only. In D800 D800 DC00 the first high half is given alone, and the second is
// still there to pair with DC00 as 10000.
TEST_P(Utf16ReadTest, HalvesOfPairsStandForThemselves) {
  EXPECT_EQ(DecodedUtf16(GetParam().text), GetParam().expected);
}

// The literal in HighBeforeCharacter is split because a hexadecimal escape takes every hex digit
// after it, and the letter a is one.
INSTANTIATE_TEST_SUITE_P(
    Cases, Utf16ReadTest,
    ::testing::Values(Utf16Case{"PairBetweenCharacters", u"a\xD83D\xDE00z", {'a', 0x1F600, 'z'}},
                      Utf16Case{"HighAtEnd", u"a\xD800", {'a', 0xD800}},
                      Utf16Case{"HighBeforeCharacter", u"\xDBFF" "a", {0xDBFF, 'a'}},
                      Utf16Case{"TwoHighs", u"\xD800\xD800\xDC00", {0xD800, 0x10000}},
                      Utf16Case{"LowAlone", u"\xDC00", {0xDC00}},
                      Utf16Case{"LowBeforeHigh", u"\xDFFF\xD800", {0xDFFF, 0xD800}}),
    [](const auto& info) { return info.param.name; });

using Utf8Case = DecodeCase<std::string>;
class Utf8ReadTest : public ::testing::TestWithParam<Utf8Case> {};

// A bad sequence costs one byte per call, so reading resumes at the very next byte. E4, a, AD
// therefore gives a replacement, the letter a, and another replacement: the letter isn't swallowed
// with the broken lead.
TEST_P(Utf8ReadTest, BadSequencesGiveOneReplacementPerByte) {
  EXPECT_EQ(DecodedUtf8(GetParam().text), GetParam().expected);
}

constexpr char32_t kBad = kReplacementCharacter;

// The overlong rows would decode to real values if only the bit patterns were checked: C0 AF to
// 2F, E0 9F BF to 7FF, F0 8F BF BF to FFFF. ED A0 80 would give the surrogate D800, and F4 90 80
// 80 would give 110000, one past the last code point.
INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8ReadTest,
    ::testing::Values(
        Utf8Case{"Mixed", "a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80", {'a', 0xE9, 0x4E2D, 0x1F600}},
        Utf8Case{"StrayContinuation", "a\x80z", {'a', kBad, 'z'}},
        Utf8Case{"TwoBytesCutShort", "\xC3", {kBad}},
        Utf8Case{"ThreeBytesCutShort", "\xE4\xB8", {kBad, kBad}},
        Utf8Case{"FourBytesCutShort", "\xF0\x9F\x98" "a", {kBad, kBad, kBad, 'a'}},
        Utf8Case{"ContinuationMissing", "\xE4" "a\xAD", {kBad, 'a', kBad}},
        Utf8Case{"OverlongTwoBytes", "\xC0\xAF", {kBad, kBad}},
        Utf8Case{"OverlongLeadC1", "\xC1\xBF", {kBad, kBad}},
        Utf8Case{"OverlongThreeBytes", "\xE0\x9F\xBF", {kBad, kBad, kBad}},
        Utf8Case{"OverlongFourBytes", "\xF0\x8F\xBF\xBF", {kBad, kBad, kBad, kBad}},
        Utf8Case{"Surrogate", "\xED\xA0\x80", {kBad, kBad, kBad}},
        Utf8Case{"BeyondLast", "\xF4\x90\x80\x80", {kBad, kBad, kBad, kBad}},
        Utf8Case{"LeadF5", "\xF5\x80\x80\x80", {kBad, kBad, kBad, kBad}},
        Utf8Case{"LeadFF", "\xFF" "a", {kBad, 'a'}}),
    [](const auto& info) { return info.param.name; });

struct EscapeCase {
  std::string name;
  char32_t code;
  std::string expected;
  friend void PrintTo(const EscapeCase& c, std::ostream* out) { *out << c.name; }
};

class EscapeTest : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(EscapeTest, AsciiTakesTwoDigitsTheRestFourOrMore) {
  std::string out = "<";
  AppendEscaped(out, GetParam().code);
  EXPECT_EQ(out, "<" + GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, EscapeTest,
                         ::testing::Values(EscapeCase{"Nul", 0x00, "\\x00"},
                                           EscapeCase{"Escape", 0x1B, "\\x1B"},
                                           EscapeCase{"Delete", 0x7F, "\\x7F"},
                                           EscapeCase{"NextLine", 0x85, "\\u0085"},
                                           EscapeCase{"LeftToRightMark", 0x200E, "\\u200E"},
                                           EscapeCase{"HalfAPair", 0xD800, "\\uD800"},
                                           EscapeCase{"LanguageTag", 0xE0001, "\\uE0001"}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace byteloom
