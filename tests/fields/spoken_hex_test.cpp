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

}  // namespace
}  // namespace byteloom
