// An option's entry in --help: names in their column, the description
// wrapped beside them within 79 characters, in any script.
#include <gtest/gtest.h>

#include <string>

#include "option_columns.h"

namespace byteloom {
namespace {

struct Entry {
  const char* name;
  const char* names;
  std::size_t width;
  const char* description;
  const char* written;
};

class OptionEntryTest : public ::testing::TestWithParam<Entry> {};

TEST_P(OptionEntryTest, WrapsAsHelpAlwaysHas) {
  EXPECT_EQ(OptionEntry(GetParam().names, GetParam().width, GetParam().description),
            GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, OptionEntryTest,
    ::testing::Values(
        Entry{"OneLine", "--json", 8, "Print JSON.", "  --json   Print JSON.\n"},
        // 79 - (2 + 60 + 1) = 16 characters a line, broken after the last space that fits.
        Entry{"BrokenAtSpaces", "--a", 60, "one two three four five six",
              "  --a                                                          one two three\n"
              "                                                               four five six\n"},
        // No space to break at: cut at the width.
        Entry{"NoSpaces", "--a", 60, "abcdefghijklmnopqrstuvwxyz",
              "  --a                                                          abcdefghijklmnop\n"
              "                                                               qrstuvwxyz\n"},
        // An ideograph takes two columns, as a terminal draws it, and a line
        // may break between two of them, but not before closing punctuation.
        Entry{"Ideographs", "--a", 60, "一二三四五六七八九十一二三四五六七八",
              "  --a                                                          一二三四五六七八\n"
              "                                                               九十一二三四五六\n"
              "                                                               七八\n"},
        Entry{"NoLineStartsWithClosingPunctuation", "--a", 60, "一二三四五六七八，九十",
              "  --a                                                          一二三四五六七\n"
              "                                                               八，九十\n"},
        Entry{"IdeographsAndSpaces", "--a", 60, "ab 一二三四五六七八",
              "  --a                                                          ab 一二三四五六\n"
              "                                                               七八\n"},
        // Each character counts its columns, however many bytes it takes; the
        // one character left after a full line keeps a line of its own.
        Entry{"AccentedLetters", "--a", 60, "ééééééééééééééééé",
              "  --a                                                          éééééééééééééééé\n"
              "                                                               é\n"},
        // A no-break space holds its neighbours on one line.
        Entry{"NoBreakSpaces", "--a", 60, "abc def\u202F: ghi\u00A0jkl",
              "  --a                                                          abc def\u202F:\n"
              "                                                               ghi\u00A0jkl\n"},
        Entry{"OneLetterPastTheWidth", "--a", 60, "abcdefghijklmnopq",
              "  --a                                                          abcdefghijklmnop\n"
              "                                                               q\n"},
        Entry{"LineBreak", "--a", 8, "first\nsecond",
              "  --a      first\n"
              "           second\n"},
        // Names wider than their column go on over the next lines.
        Entry{"LongNames", "--abcdefghij", 5, "x",
              "  --abc x\n"
              "  defgh\n"
              "  ij\n"},
        Entry{"NoDescription", "--a", 5, "", "  --a\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace byteloom
