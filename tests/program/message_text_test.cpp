// The command line's messages: placeholders filled in one pass, and bytes
// that are not UTF-8 shown as escapes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "message_text.h"

namespace byteloom {
namespace {

struct Substitution {
  const char* name;
  const char* pattern;
  std::vector<std::string> arguments;
  const char* said;
};

class SubstitutedTest : public ::testing::TestWithParam<Substitution> {};

TEST_P(SubstitutedTest, FillsEachPlaceholderOnce) {
  EXPECT_EQ(Substituted(GetParam().pattern, GetParam().arguments), GetParam().said);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, SubstitutedTest,
    ::testing::Values(
        Substitution{"InOrder", "%1 is out of range: %2", {"\"9\"", "a range"},
                     "\"9\" is out of range: a range"},
        Substitution{"ByNumberNotPlace", "--%1 takes %3, not '%2'", {"only", "x", "dec, be, le"},
                     "--only takes dec, be, le, not 'x'"},
        // A value holding a placeholder is written as given, not filled in again.
        Substitution{"PlaceholderInAValue", "--%1 takes %3, not '%2'", {"only", "%3", "dec, be, le"},
                     "--only takes dec, be, le, not '%3'"},
        Substitution{"PlaceholderInTheFirstValue", "%1: %2", {"%2", "b"}, "%2: b"},
        // A reason without a placeholder takes its detail silently.
        Substitution{"NoPlaceholder", "it has no digits", {"\"{}\""}, "it has no digits"},
        Substitution{"PlaceholderWithoutValue", "%1 and %2", {"a"}, "a and %2"},
        Substitution{"RepeatedPlaceholder", "%1=%1", {"x"}, "x=x"},
        Substitution{"PercentAlone", "100% of %1%", {"it"}, "100% of it%"},
        Substitution{"TranslationReordered", "%2 之后是 %1", {"a", "b"}, "b 之后是 a"}),
    [](const auto& info) { return std::string(info.param.name); });

struct Shown {
  const char* name;
  std::string text;
  const char* shown;
};

class StrayBytesTest : public ::testing::TestWithParam<Shown> {};

TEST_P(StrayBytesTest, EscapesOnlyWhatIsNotUtf8) {
  EXPECT_EQ(WithStrayBytesShown(GetParam().text), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Values, StrayBytesTest,
    ::testing::Values(Shown{"Ascii", "b", "b"}, Shown{"Utf8", "２55 中", "２55 中"},
                      Shown{"StrayByte", "b\xff", "b\\xFF"},
                      Shown{"CutSequence", "\xe4\xb8", "\\xE4\\xB8"},
                      Shown{"ReplacementCharacterItself", "\xef\xbf\xbd", "\xef\xbf\xbd"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace byteloom
