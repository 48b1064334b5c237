// Text that arrives without the key rules is cut to what the field still takes.
#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>

#include "entry_field.h"
#include "field_model.h"

namespace byteloom {
namespace {

struct InsertableCase {
  std::string name;
  std::size_t textLength;
  std::size_t selectionLength;
  std::size_t insertLength;
  std::size_t maxLength;
  std::size_t expected;
  // Keeps the test names that ctest lists short.
  friend void PrintTo(const InsertableCase& c, std::ostream* out) { *out << c.name; }
};

class InsertableLengthTest : public ::testing::TestWithParam<InsertableCase> {};

TEST_P(InsertableLengthTest, TakesWhatFitsBesideTheKeptText) {
  const InsertableCase& c = GetParam();
  EXPECT_EQ(InsertableLength(c.textLength, c.selectionLength, c.insertLength, c.maxLength),
            c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InsertableLengthTest,
    ::testing::Values(InsertableCase{"EmptyFieldTakesAll", 0, 0, 5, 16, 5},
                      InsertableCase{"CutToRoom", 14, 0, 5, 16, 2},
                      InsertableCase{"FullFieldTakesNothing", 16, 0, 1, 16, 0},
                      InsertableCase{"SelectionMakesRoom", 16, 16, 1, 16, 1},
                      InsertableCase{"PartSelectionMakesPartRoom", 16, 3, 5, 16, 3},
                      InsertableCase{"OverFullTakesNothing", 20, 0, 1, 19, 0},
                      InsertableCase{"OverFullStillOverAfterSelection", 20, 1, 1, 19, 0},
                      InsertableCase{"OverFullAllSelected", 20, 20, 3, 19, 3},
                      InsertableCase{"NothingToInsert", 3, 0, 0, 16, 0}),
    [](const auto& info) { return info.param.name; });

struct PasteCase {
  std::string name;
  std::size_t maxLength;
  FieldText text;
  std::size_t anchor;
  std::size_t caret;
  FieldText pasted;
  FieldText expected;
  // Keeps the test names that ctest lists short.
  friend void PrintTo(const PasteCase& c, std::ostream* out) { *out << c.name; }
};

class PasteTest : public ::testing::TestWithParam<PasteCase> {};

TEST_P(PasteTest, InsertsAtSelectionUpToMaxLength) {
  const PasteCase& c = GetParam();
  FieldModel field(c.maxLength);
  field.ReplaceContent(c.text);
  field.Select(c.anchor, c.caret);
  field.Paste(c.pasted);
  EXPECT_EQ(field.FieldContent(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PasteTest,
    ::testing::Values(
        PasteCase{"IntoEmptyField", 16, u"", 0, 0, u"FF", u"FF"},
        PasteCase{"CutToMaxLength", 16, u"", 0, 0, u"0123456789ABCDEF01", u"0123456789ABCDEF"},
        PasteCase{"AtCaretCutToRoom", 5, u"123", 3, 3, u"abcdef", u"123ab"},
        PasteCase{"InTheMiddle", 5, u"123", 1, 1, u"ab", u"1ab23"},
        PasteCase{"ReplacesSelectionCutToRoom", 5, u"12345", 1, 3, u"abcdef", u"1ab45"},
        PasteCase{"SelectionMadeBackwards", 5, u"12345", 3, 1, u"abcdef", u"1ab45"},
        PasteCase{"FullFieldTakesNothing", 3, u"123", 3, 3, u"4", u"123"},
        PasteCase{"OverFullFieldTakesNothing", 19, u"-9223372036854775808", 20, 20, u"1",
                  u"-9223372036854775808"},
        PasteCase{"OverFullFieldAllSelected", 19, u"-9223372036854775808", 0, 20, u"12", u"12"},
        PasteCase{"BeyondEightBitsCountsOnePerCharacter", 3, u"", 0, 0, u"\u4E2D\u00E9\u0131x",
                  u"\u4E2D\u00E9\u0131"},
        // A character beyond 16 bits is two units; a cut never splits it.
        PasteCase{"CutBeforeHalfACharacter", 3, u"12", 2, 2, u"\U0001F600", u"12"},
        PasteCase{"WholePairFits", 4, u"12", 2, 2, u"\U0001F600x", u"12\U0001F600"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace byteloom
