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

// The notes a field shows for a text it rejects; empty for none.
const FieldText kNotDecimal = u"The text is not a decimal number.";
// These texts are compared in full, so a change to the wording in the model has to be made here
// too.
const FieldText kNotHexadecimal = u"The text is not a hexadecimal number.";
// One note serves both kinds of number, so it names both limits. It is meant for texts that are
// well formed but too large or too small, as opposed to those that are no number at all.
const FieldText kOutOfRange =
    u"The number is out of range: a decimal number lies from -9223372036854775808 to "
    u"9223372036854775807, a hexadecimal one has up to 16 digits.";

// A pasted text and the note its own field should show after Enter. An empty note means that the
// text is accepted or the field was empty.
struct RejectionCase {
  std::string name;
  FieldRole role;
  FieldText pasted;
  FieldText note;
  // Keeps the case names that a failure prints short.
  friend void PrintTo(const RejectionCase& c, std::ostream* out) { *out << c.name; }
};

class RejectionMarkTest : public ::testing::TestWithParam<RejectionCase> {
 protected:
  // Pastes and commits before each test body, so both tests start from a field that has just been
  // judged. Pasting is needed because many of the texts hold characters that are not digits.
  void SetUp() override {
    const RejectionCase& c = GetParam();
    model_.Field(c.role).Paste(c.pasted);
    model_.Type(c.role, kEnter);
  }
  ConverterModel model_;
};

TEST_P(RejectionMarkTest, MarksOnlyANonEmptyTextThatIsNoNumberWithItsReason) {
  const RejectionCase& c = GetParam();
  EXPECT_EQ(model_.Field(c.role).RejectionNote(), c.note);
  // The commit also writes to the other fields, which must not take over the mark.
  for (const FieldRole other : kFieldRoles) {
    if (other != c.role) {
      EXPECT_EQ(model_.Field(other).RejectionNote(), u"") << RoleName(other);
    }
  }
}

TEST_P(RejectionMarkTest, MarkLastsUntilTheTextChanges) {
  const RejectionCase& c = GetParam();
  FieldModel& field = model_.Field(c.role);
  // Drops the selection without touching the text, so the Enter that follows judges the same
  // content once more.
  field.Select(0, 0);
  model_.Type(c.role, kEnter);  // the same text again: still the same verdict
  EXPECT_EQ(field.RejectionNote(), c.note);
  // With everything selected, the 1 typed next replaces the whole text. The mark must go as soon
  // as the text changes, without another Enter. For accepted texts the note is empty from start to
  // end.
  field.SelectWholeContent();
  model_.Type(c.role, u'1');
  EXPECT_EQ(field.RejectionNote(), u"");
}

// The form of the text is judged before its size: 99999999999999999.9 is long, but the point makes
// it no decimal number, while $10000000000000000 is well formed and has 17 digits, one too many.
// Tabs and line breaks around a single number do no harm, as in the copied line with 255. Between
// two numbers they cause a rejection, so the digits are never joined into one.
INSTANTIATE_TEST_SUITE_P(
    Fields, RejectionMarkTest,
    ::testing::Values(RejectionCase{"DecEmptyIsZero", FieldRole::Decimal, u"", u""},
                      RejectionCase{"DecNumber", FieldRole::Decimal, u"-42", u""},
                      RejectionCase{"DecLetters", FieldRole::Decimal, u"12a", kNotDecimal},
                      RejectionCase{"DecBeyondRange", FieldRole::Decimal, u"9999999999999999999",
                                    kOutOfRange},
                      RejectionCase{"DecOnlySpaces", FieldRole::Decimal, u"  ", kNotDecimal},
                      RejectionCase{"DecCjk", FieldRole::Decimal, u"\u4E2D", kNotDecimal},
                      RejectionCase{"HexEmptyIsZero", FieldRole::HexBigEndian, u"", u""},
                      RejectionCase{"HexDigits", FieldRole::HexBigEndian, u"fF", u""},
                      RejectionCase{"HexSign", FieldRole::HexBigEndian, u"-5", kNotHexadecimal},
                      RejectionCase{"HexLeLetter", FieldRole::HexLittleEndian, u"1g",
                                    kNotHexadecimal},
                      RejectionCase{"HexLePrefix", FieldRole::HexLittleEndian, u"0x1F",
                                    kNotHexadecimal},
                      // A number beyond the 64-bit range is no number it could commit.
                      RejectionCase{"DecJustAboveMax", FieldRole::Decimal,
                                    u"9223372036854775808", kOutOfRange},
                      RejectionCase{"DecJustBelowMin", FieldRole::Decimal,
                                    u"-9223372036854775809", kOutOfRange},
                      RejectionCase{"DecSigned", FieldRole::Decimal, u"+9999999999999999999",
                                    kOutOfRange},
                      RejectionCase{"DecHexBeyond16Digits", FieldRole::Decimal,
                                    u"$10000000000000000", kOutOfRange},
                      RejectionCase{"DecPointIsNoNumber", FieldRole::Decimal,
                                    u"99999999999999999.9", kNotDecimal},
                      RejectionCase{"DecSignAlone", FieldRole::Decimal, u"-", kNotDecimal},
                      // Two pasted lines are two numbers, never one.
                      RejectionCase{"DecTwoLines", FieldRole::Decimal, u"-12\n34", kNotDecimal},
                      RejectionCase{"DecTabbedCells", FieldRole::Decimal, u"12\t34", kNotDecimal},
                      RejectionCase{"DecOneCopiedLine", FieldRole::Decimal, u"\t255\r\n", u""},
                      RejectionCase{"HexTwoLines", FieldRole::HexBigEndian, u"FF\nFF",
                                    kNotHexadecimal},
                      RejectionCase{"HexLeTwoLines", FieldRole::HexLittleEndian, u"FF\r\nFF\r\n",
                                    kNotHexadecimal}),
    [](const auto& info) { return info.param.name; });

// What the committed field announces: the other two forms, named, or the
// rejection and the 0 it commits; the other fields announce nothing.
struct AnnouncementCase {
  std::string name;
  FieldRole role;
  FieldText pasted;
  // The complete announcement, compared word for word.
  FieldText heard;
  friend void PrintTo(const AnnouncementCase& c, std::ostream* out) { *out << c.name; }
};

class CommitAnnouncementTest : public ::testing::TestWithParam<AnnouncementCase> {};

// Comparing with a list of exactly one text catches a repeated announcement as well as a wrong
// one. The other fields must stay silent even though the same commit changes what they show.
TEST_P(CommitAnnouncementTest, CommittedFieldAnnouncesTheResultOnce) {
  const AnnouncementCase& c = GetParam();
  ConverterModel model;
  model.Field(c.role).Paste(c.pasted);
  model.Type(c.role, kEnter);
  EXPECT_EQ(model.Field(c.role).Announcements(), std::vector<FieldText>{c.heard});
  for (const FieldRole other : kFieldRoles) {
    if (other != c.role) {
      EXPECT_TRUE(model.Field(other).Announcements().empty()) << RoleName(other);
    }
  }
}

// The committed field's own form is left out and the other two are spoken. Runs of zeros are given
// as a count: 255 in big-endian is 00000000000000FF, heard as 14 zeros, then F F. A lone zero is
// spoken as a digit, as in the 8 0 that ends the little-endian form of the minimum. A rejected
// text is heard as its note, followed by the value that was committed instead.
INSTANTIATE_TEST_SUITE_P(
    Fields, CommitAnnouncementTest,
    ::testing::Values(
        AnnouncementCase{"Dec255", FieldRole::Decimal, u"255",
                         u"big-endian 14 zeros, then F F, little-endian F F, then 14 zeros"},
        AnnouncementCase{"DecEmpty", FieldRole::Decimal, u"",
                         u"big-endian 16 zeros, little-endian 16 zeros"},
        AnnouncementCase{"DecMostNegative", FieldRole::Decimal, u"-9223372036854775808",
                         u"big-endian 8, then 15 zeros, little-endian 14 zeros, then 8 0"},
        AnnouncementCase{"HexWidened", FieldRole::HexBigEndian, u"ab",
                         u"decimal 171, little-endian A, B, then 14 zeros"},
        AnnouncementCase{"HexLeWidenedBehind", FieldRole::HexLittleEndian, u"ff",
                         u"decimal 255, big-endian 14 zeros, then F F"},
        AnnouncementCase{"DecLetters", FieldRole::Decimal, u"12a",
                         u"The text is not a decimal number. The value is 0."},
        AnnouncementCase{"DecOutOfRange", FieldRole::Decimal, u"9223372036854775808",
                         kOutOfRange + u" The value is 0."},
        AnnouncementCase{"HexSign", FieldRole::HexBigEndian, u"-5",
                         u"The text is not a hexadecimal number. The value is 0."}),
    [](const auto& info) { return info.param.name; });

// The decimal field is not edited or committed again here. Its mark has to vanish because the
// commit in the hexadecimal field writes 255 over the rejected text; a mark that stayed would then
// stand beside a valid number.
TEST(RejectionMarkSequenceTest, AnotherFieldsCommitClearsTheMarkByWritingTheText) {
  ConverterModel model;
  model.dec.Paste(u"12a");
  model.Type(FieldRole::Decimal, kEnter);
  // Makes sure that there was a mark to clear, since the last check would otherwise prove nothing.
  ASSERT_FALSE(model.dec.RejectionNote().empty());
  // The first commit filled this field with 16 zeros; selecting them lets ff take their place.
  model.hex.SelectWholeContent();
  model.Type(FieldRole::HexBigEndian, u"ff");
  model.Type(FieldRole::HexBigEndian, kEnter);
  EXPECT_EQ(model.dec.FieldContent(), u"255");
  EXPECT_EQ(model.dec.RejectionNote(), u"");
}

}  // namespace
}  // namespace byteloom
