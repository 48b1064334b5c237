// Hexadecimal digits written for a speech synthesizer: one word a character,
// commas between the groups of 4, long runs of zeros at either end counted.
#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>

#include "escaped_text.h"
#include "spoken_hex.h"

namespace byteloom {
namespace {

struct SpokenCase {
  std::string name;
  std::u16string hex;
  std::size_t leadingZeros;
  std::u16string digits;
  std::size_t trailingZeros;
  friend void PrintTo(const SpokenCase& c, std::ostream* out) { *out << c.name; }
};

class SpokenHexTest : public testing::TestWithParam<SpokenCase> {};

TEST_P(SpokenHexTest, SaysEachCharacterAndCountsLongRunsOfZeros) {
  const SpokenCase& c = GetParam();
  const SpokenHex spoken = SpeakHex(c.hex);
  EXPECT_EQ(spoken.leadingZeros, c.leadingZeros);
  EXPECT_EQ(spoken.digits, c.digits) << test_support::Escaped(spoken.digits);
  EXPECT_EQ(spoken.trailingZeros, c.trailingZeros);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SpokenHexTest,
    testing::Values(
        SpokenCase{"Empty", u"", 0, u"", 0},
        SpokenCase{"SmallValueBigEndian", u"0000000000001234", 12, u"1 2 3 4", 0},
        SpokenCase{"SmallValueLittleEndian", u"3412000000000000", 0, u"3 4 1 2", 12},
        SpokenCase{"AllZeros", u"0000000000000000", 16, u"", 0},
        SpokenCase{"GroupOfZeros", u"0000", 4, u"", 0},
        // Fewer than 4 zeros are heard one by one, at either end.
        SpokenCase{"ShortRuns", u"00FF", 0, u"0 0 F F", 0},
        SpokenCase{"ThreeZerosOnly", u"000", 0, u"0 0 0", 0},
        SpokenCase{"ShortTrailingRun", u"FF000", 0, u"F F 0 0, 0", 0},
        // Zeros inside the text are digits like any other.
        SpokenCase{"ZerosInside", u"1000000000000001", 0,
                   u"1 0 0 0, 0 0 0 0, 0 0 0 0, 0 0 0 1", 0},
        // The groups stay where the text's own groups are, after counted zeros too.
        SpokenCase{"GroupsKeepTheirPlaces", u"0000000100000000", 7, u"1", 8},
        SpokenCase{"PartGroupAfterZeros", u"0000012345678FFF", 5, u"1 2 3, 4 5 6 7, 8 F F F", 0},
        SpokenCase{"EveryDigit", u"0123456789ABCDEF", 0,
                   u"0 1 2 3, 4 5 6 7, 8 9 A, B, C D E F", 0},
        // An A before another character of its group is followed by a pause.
        SpokenCase{"LettersOfTheLittleEndianForm", u"EFCDAB8967452301", 0,
                   u"E F C D, A, B 8 9, 6 7 4 5, 2 3 0 1", 0},
        SpokenCase{"AsInARow", u"AAAA", 0, u"A, A, A, A", 0},
        SpokenCase{"ALastInTheText", u"000A", 0, u"0 0 0 A", 0},
        // A field keeps the letters in the case they were typed in.
        SpokenCase{"LowerCaseLetters", u"00000000000000ff", 14, u"F F", 0},
        SpokenCase{"MinusOne", u"FFFFFFFFFFFFFFFF", 0, u"F F F F, F F F F, F F F F, F F F F", 0},
        // Whatever else a field holds is said as it is, one character a word.
        SpokenCase{"NotADigit", u"00000000000000-5", 14, u"- 5", 0},
        SpokenCase{"SurrogatePairStaysWhole", u"1\U0001F600", 0, u"1 \U0001F600", 0}),
    [](const testing::TestParamInfo<SpokenCase>& info) { return info.param.name; });

// The letters a language's voice takes for words, each paused after.
struct PausedCase {
  std::string name;
  std::u16string hex;
  std::u16string pausedLetters;
  std::u16string digits;
  friend void PrintTo(const PausedCase& c, std::ostream* out) { *out << c.name; }
};

class PausedLettersTest : public testing::TestWithParam<PausedCase> {};

TEST_P(PausedLettersTest, PausesAfterTheLanguagesLetters) {
  const PausedCase& c = GetParam();
  const std::u16string digits = SpeakHex(c.hex, c.pausedLetters).digits;
  EXPECT_EQ(digits, c.digits) << test_support::Escaped(digits);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, PausedLettersTest,
    testing::Values(
        // Portuguese reads a lone E before a word as "and", and A as the article.
        PausedCase{"EAndA", u"CDEFBEEF", u"AE", u"C D E, F, B E, E, F"},
        PausedCase{"ELastInItsGroup", u"ABCE", u"AE", u"A, B C E"},
        PausedCase{"NoLetterPaused", u"ABCD", u"", u"A B C D"},
        // Letters are paused upper case, however the field holds them.
        PausedCase{"LowerCaseTyped", u"cdef", u"AE", u"C D E, F"}),
    [](const testing::TestParamInfo<PausedCase>& info) { return info.param.name; });

// The parts put together in the listener's words: the counts, then the digits.
struct SpokenTextCase {
  std::string name;
  std::u16string hex;
  std::u16string english;
  std::u16string chinese;
  friend void PrintTo(const SpokenTextCase& c, std::ostream* out) { *out << c.name; }
};

class SpokenHexTextTest : public testing::TestWithParam<SpokenTextCase> {};

std::u16string Count(std::size_t count) {
  std::u16string digits;
  for (const char digit : std::to_string(count)) digits += static_cast<char16_t>(digit);
  return digits;
}

const SpokenHexWords kEnglishWords{[](std::size_t n) { return Count(n) + u" zeros"; },
                                   u", then "};
const SpokenHexWords kChineseWords{[](std::size_t n) { return Count(n) + u" \u4E2A\u96F6"; },
                                   u"\uFF0C\u7136\u540E "};

TEST_P(SpokenHexTextTest, PutsThePartsTogetherInTheGivenWords) {
  const SpokenTextCase& c = GetParam();
  const std::u16string english = SpokenHexText(c.hex, kEnglishWords);
  EXPECT_EQ(english, c.english) << test_support::Escaped(english);
  const std::u16string chinese = SpokenHexText(c.hex, kChineseWords);
  EXPECT_EQ(chinese, c.chinese) << test_support::Escaped(chinese);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SpokenHexTextTest,
    testing::Values(
        SpokenTextCase{"Empty", u"", u"", u""},
        SpokenTextCase{"ZerosAlone", u"0000000000000000", u"16 zeros", u"16 \u4E2A\u96F6"},
        SpokenTextCase{"LeadingZeros", u"0000000000001234", u"12 zeros, then 1 2 3 4",
                       u"12 \u4E2A\u96F6\uFF0C\u7136\u540E 1 2 3 4"},
        SpokenTextCase{"TrailingZeros", u"3412000000000000", u"3 4 1 2, then 12 zeros",
                       u"3 4 1 2\uFF0C\u7136\u540E 12 \u4E2A\u96F6"},
        SpokenTextCase{"ZerosAtBothEnds", u"0000000100000000", u"7 zeros, then 1, then 8 zeros",
                       u"7 \u4E2A\u96F6\uFF0C\u7136\u540E 1\uFF0C\u7136\u540E 8 \u4E2A\u96F6"},
        SpokenTextCase{"NoZerosCounted", u"00AB", u"0 0 A, B", u"0 0 A, B"}),
    [](const testing::TestParamInfo<SpokenTextCase>& info) { return info.param.name; });

}  // namespace
}  // namespace byteloom
