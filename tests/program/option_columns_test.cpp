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
        // Each character counts one, however many bytes it takes.
        Entry{"Ideographs", "--a", 60, "一二三四五六七八九十一二三四五六七八",
              "  --a                                                          一二三四五六七八九十一二三四五六\n"
              "                                                               七八\n"},
        // A no-break space holds its neighbours on one line.
        Entry{"NoBreakSpaces", "--a", 60, "abc def\u202F: ghi\u00A0jkl",
              "  --a                                                          abc def\u202F:\n"
              "                                                               ghi\u00A0jkl\n"},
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
