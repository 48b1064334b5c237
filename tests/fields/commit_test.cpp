// Enter in a field: the value it commits and the texts the three fields show after.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "field_model.h"
#include "field_roles.h"
#include "key_rules.h"

namespace byteloom {
namespace {

// A hexadecimal field is shown with all 16 digits after a commit, even for 0.
const FieldText kZeros = u"0000000000000000";

// Typed text passes through the model's key handling, while pasted text goes straight to the field
// and so can hold characters that the keys would refuse.
enum class Entry { Typed, Pasted };

// One text entered into one field, with the full state expected after Enter. The field named by
// role is checked too, since a commit can rewrite the text it was given.
struct CommitCase {
  std::string name;
  FieldRole role;
  Entry entry;
  FieldText text;
  // What the fields show after Enter, and the value committed.
  FieldText dec;
  // Digits written from the value are upper case, while those the user entered keep their case. So
  // ff in the big-endian field stays ff there and shows as FF in the little-endian one.
  FieldText hex;
  FieldText hexLittleEndian;
  std::int64_t value;
  // Keeps the case names that a failure prints short.
  friend void PrintTo(const CommitCase& c, std::ostream* out) { *out << c.name; }
};

// The table covers each field with empty, short, full-length and unusable texts. A text that
// cannot be read still expects a commit, of the value 0, and the other two fields then show 0
// while the entered text stays visible in its own field.
std::vector<CommitCase> CommitCases() {
  using enum FieldRole;
  using enum Entry;
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  // The big-endian field is filled with zeros on the left, the little-endian one on the right,
  // because its first digits belong to the lowest byte. A single F is therefore 15 in the first,
  // but in the second it becomes F000000000000000, whose first byte F0 is 240.
  return {
      // Empty fields commit 0; the decimal field is never written back.
      {"DecEmpty", Decimal, Typed, u"", u"", kZeros, kZeros, 0},
      {"HexEmpty", HexBigEndian, Typed, u"", u"0", kZeros, kZeros, 0},
      {"HexLeEmpty", HexLittleEndian, Typed, u"", u"0", kZeros, kZeros, 0},
      {"Dec255", Decimal, Typed, u"255", u"255", u"00000000000000FF", u"FF00000000000000", 255},
      {"DecLeadingZerosStay", Decimal, Typed, u"00255", u"00255", u"00000000000000FF",
       u"FF00000000000000", 255},
      // Hexadecimal fields are widened with zeros and keep the user's letter case.
      {"HexLowerFf", HexBigEndian, Typed, u"ff", u"255", u"00000000000000ff", u"FF00000000000000",
       255},
      {"HexLeLowerFf", HexLittleEndian, Typed, u"ff", u"255", u"00000000000000FF",
       u"ff00000000000000", 255},
      {"HexSingleF", HexBigEndian, Typed, u"F", u"15", u"000000000000000F", u"0F00000000000000", 15},
      {"HexLeSingleFIsTopDigitOfFirstByte", HexLittleEndian, Typed, u"F", u"240",
       u"00000000000000F0", u"F000000000000000", 240},
      {"HexAbc", HexBigEndian, Typed, u"ABC", u"2748", u"0000000000000ABC", u"BC0A000000000000",
       2748},
      {"HexMixedCaseStays", HexBigEndian, Typed, u"aBcD", u"43981", u"000000000000aBcD",
       u"CDAB000000000000", 43981},
      {"HexSixteenF", HexBigEndian, Typed, u"FFFFFFFFFFFFFFFF", u"-1", u"FFFFFFFFFFFFFFFF",
       u"FFFFFFFFFFFFFFFF", -1},
      {"HexLeAllDigits", HexLittleEndian, Typed, u"0123456789ABCDEF", u"-1167088121787636991",
       u"EFCDAB8967452301", u"0123456789ABCDEF", -1167088121787636991},
      {"HexMostNegative", HexBigEndian, Typed, u"8000000000000000", u"-9223372036854775808",
       u"8000000000000000", u"0000000000000080", kMin},
      {"DecMax", Decimal, Typed, u"9223372036854775807", u"9223372036854775807",
       u"7FFFFFFFFFFFFFFF", u"FFFFFFFFFFFFFF7F", std::numeric_limits<std::int64_t>::max()},
      // Out of range commits 0 and the decimal field keeps its digits.
      {"DecJustAboveMax", Decimal, Typed, u"9223372036854775808", u"9223372036854775808", kZeros,
       kZeros, 0},
      {"DecNineteenNines", Decimal, Typed, u"9999999999999999999", u"9999999999999999999", kZeros,
       kZeros, 0},
      // Pasted text skips the key rules; only the parse judges it.
      {"PastedMinusFiveDec", Decimal, Pasted, u"-5", u"-5", u"FFFFFFFFFFFFFFFB",
       u"FBFFFFFFFFFFFFFF", -5},
      {"PastedMinusFiveHex", HexBigEndian, Pasted, u"-5", u"0", u"00000000000000-5", kZeros, 0},
      {"PastedMinusFiveHexLe", HexLittleEndian, Pasted, u"-5", u"0", kZeros, u"-500000000000000", 0},
      {"PastedDollarHexDec", Decimal, Pasted, u"$FF", u"$FF", u"00000000000000FF",
       u"FF00000000000000", 255},
      {"PastedLeadingSpacesDec", Decimal, Pasted, u"  42", u"  42", u"000000000000002A",
       u"2A00000000000000", 42},
      {"PastedZeroXHex", HexBigEndian, Pasted, u"0x1F", u"0", u"0000000000000x1F", kZeros, 0},
      // Characters beyond 8 bits never count as digits, even when their low byte is one.
      {"PastedLatin1Dec", Decimal, Pasted, u"1\u00E92", u"1\u00E92", kZeros, kZeros, 0},
      {"PastedLatin1Hex", HexBigEndian, Pasted, u"1\u00E92", u"0", u"00000000000001\u00E92", kZeros,
       0},
      {"PastedCjkHexLe", HexLittleEndian, Pasted, u"\u4E2D1", u"0", kZeros, u"\u4E2D100000000000000",
       0},
      // Two pasted lines show apart and commit as 0.
      {"PastedTwoLinesDec", Decimal, Pasted, u"123\r\n456\r\n", u"123 456", kZeros, kZeros, 0},
      {"PastedTwoLinesHex", HexBigEndian, Pasted, u"FF\nFF", u"0", u"00000000000FF FF", kZeros, 0},
      {"PastedOneLineHexLe", HexLittleEndian, Pasted, u"FF\n", u"255", u"00000000000000FF",
       u"FF00000000000000", 255},
      {"PastedDotlessIDec", Decimal, Pasted, u"\u0131", u"\u0131", kZeros, kZeros, 0},
      {"PastedFullWidthDigitsHex", HexBigEndian, Pasted, u"\uFF11\uFF12", u"0",
       u"00000000000000\uFF11\uFF12", kZeros, 0},
  };
}

// Each test gets a fresh fixture, and with it a fresh model, for every row of the table, so no
// text or selection carries over from one case to the next.
class CommitTest : public ::testing::TestWithParam<CommitCase> {
 protected:
  // Puts the case's text into its field by the chosen way and then commits it with Enter.
  void Enter(const CommitCase& c) {
    if (c.entry == Entry::Typed) {
      model_.Type(c.role, c.text);
    } else {
      model_.Field(c.role).Paste(c.text);
    }
    // No row expects 99, so a commit that failed to store its value cannot pass for one that
    // stored 0.
    model_.currentValue = 99;  // only the commit may set it
    model_.Type(c.role, kEnter);
  }
  // Uses EXPECT rather than ASSERT, so one failing run reports every field that is wrong.
  void ExpectShows(const CommitCase& c) {
    EXPECT_EQ(model_.dec.FieldContent(), c.dec);
    EXPECT_EQ(model_.hex.FieldContent(), c.hex);
    EXPECT_EQ(model_.hexLittleEndian.FieldContent(), c.hexLittleEndian);
    EXPECT_EQ(model_.currentValue, c.value);
  }

  ConverterModel model_;
};

TEST_P(CommitTest, StoresValueAndShowsItsForms) {
  const CommitCase& c = GetParam();
  Enter(c);
  ExpectShows(c);
}

// After Enter the whole text is selected, so that the next key typed replaces it. The comparison
// is with the text as the commit left it: after F in the big-endian field the selection must cover
// all 16 digits, not just the one typed.
TEST_P(CommitTest, SelectsTheCommittedFieldsWholeText) {
  const CommitCase& c = GetParam();
  Enter(c);
  const FieldModel& field = model_.Field(c.role);
  EXPECT_EQ(field.SelectionStart(), 0u);
  EXPECT_EQ(field.SelectedText(), field.FieldContent());
}

// Committing must be stable: the text that the first Enter wrote back has to read as the same
// value. F in the little-endian field, for example, has become F000000000000000, which is 240
// again. A rejected text widened with zeros must stay rejected as well.
TEST_P(CommitTest, SecondEnterChangesNothing) {
  const CommitCase& c = GetParam();
  Enter(c);
  // Sends only the key. Calling Enter(c) again would put the text in a second time and set the
  // value back to 99.
  model_.Type(c.role, kEnter);
  ExpectShows(c);
}

// The case names become part of the test names, so each must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Fields, CommitTest, ::testing::ValuesIn(CommitCases()),
                         [](const auto& info) { return info.param.name; });

// The decimal minimum takes 20 characters, a sign and 19 digits. Enter must still work in a field
// that is full, and must not count as one more character.
TEST(CommitSequenceTest, TwentyCharacterDecimalCommitsTheSameValueAgain) {
  ConverterModel model;
  model.Type(FieldRole::HexBigEndian, u"8000000000000000");
  model.Type(FieldRole::HexBigEndian, kEnter);
  ASSERT_EQ(model.dec.FieldContent(), u"-9223372036854775808");  // fills the field exactly
  // Both hexadecimal fields are overwritten so that the final checks can only pass if the second
  // commit writes them anew. Otherwise they would still hold the right digits from the first one.
  model.hex.ReplaceContent(u"stale");
  model.hexLittleEndian.ReplaceContent(u"stale");

  model.Type(FieldRole::Decimal, kEnter);

  EXPECT_EQ(model.currentValue, std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(model.dec.FieldContent(), u"-9223372036854775808");
  EXPECT_EQ(model.hex.FieldContent(), u"8000000000000000");
  EXPECT_EQ(model.hexLittleEndian.FieldContent(), u"0000000000000080");
}

// Two commits from different fields on one model: the second must leave nothing of the first
// behind, neither in the value nor in any field.
TEST(CommitSequenceTest, EachCommitReplacesTheValueAndTheOtherFields) {
  ConverterModel model;
  model.Type(FieldRole::Decimal, u"255");
  model.Type(FieldRole::Decimal, kEnter);
  model.hexLittleEndian.SelectWholeContent();  // reached with Tab, which selects the whole text
  // The first commit left FF00000000000000 here, which the selection lets these two digits
  // replace. They are widened on the right to 0100000000000000, so the lowest byte is 01 and the
  // value is 1.
  model.Type(FieldRole::HexLittleEndian, u"01");
  model.Type(FieldRole::HexLittleEndian, kEnter);

  EXPECT_EQ(model.currentValue, 1);
  EXPECT_EQ(model.dec.FieldContent(), u"1");
  EXPECT_EQ(model.hex.FieldContent(), u"0000000000000001");
  EXPECT_EQ(model.hexLittleEndian.FieldContent(), u"0100000000000000");
}

TEST(RejectionMarkSequenceTest, AnotherFieldsCommitClearsTheMarkByWritingTheText) {
  ConverterModel model;
  model.dec.Paste(u"12a");
  model.Type(FieldRole::Decimal, kEnter);
  ASSERT_TRUE(model.dec.Rejection().has_value());
  model.hex.SelectWholeContent();
  model.Type(FieldRole::HexBigEndian, u"ff");
  model.Type(FieldRole::HexBigEndian, kEnter);
  EXPECT_EQ(model.dec.FieldContent(), u"255");
  EXPECT_FALSE(model.dec.Rejection().has_value());
}

}  // namespace
}  // namespace byteloom
