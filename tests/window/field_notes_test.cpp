// What a field says after Enter, in the window's English words: the note for
// a text it rejects and what a screen reader hears. The model of the fields
// records what each commit made of the text; the window words it.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "field_model.h"
#include "field_roles.h"
#include "spoken/spoken_results.h"

namespace byteloom {
namespace {

// The note the field shows for its rejected text; empty for none.
FieldText NoteOf(const FieldModel& field) {
  const std::optional<FieldRejection>& rejection = field.Rejection();
  return rejection ? RejectionNoteText(*rejection).toStdU16String() : FieldText();
}

// What the field's commits announced, oldest first.
std::vector<FieldText> Heard(const FieldModel& field) {
  std::vector<FieldText> heard;
  for (const CommitResult& result : field.Announcements()) {
    heard.push_back(CommitAnnouncement(result).toStdU16String());
  }
  return heard;
}

// The notes a field shows for a text it rejects; empty for none.
const FieldText kNotDecimal = u"The text is not a decimal number.";
const FieldText kNotHexadecimal = u"The text is not a hexadecimal number.";
const FieldText kOutOfRange =
    u"The number is out of range: a decimal number lies from -9223372036854775808 to "
    u"9223372036854775807, a hexadecimal one has up to 16 digits.";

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
  void SetUp() override {
    const RejectionCase& c = GetParam();
    model_.Field(c.role).Paste(c.pasted);
    model_.Type(c.role, kEnter);
  }
  ConverterModel model_;
};

TEST_P(RejectionMarkTest, MarksOnlyANonEmptyTextThatIsNoNumberWithItsReason) {
  const RejectionCase& c = GetParam();
  EXPECT_EQ(NoteOf(model_.Field(c.role)), c.note);
  for (const FieldRole other : kFieldRoles) {
    if (other != c.role) {
      EXPECT_EQ(NoteOf(model_.Field(other)), u"") << RoleName(other);
    }
  }
}

TEST_P(RejectionMarkTest, MarkLastsUntilTheTextChanges) {
  const RejectionCase& c = GetParam();
  FieldModel& field = model_.Field(c.role);
  field.Select(0, 0);
  model_.Type(c.role, kEnter);  // the same text again: still the same verdict
  EXPECT_EQ(NoteOf(field), c.note);
  field.SelectWholeContent();
  model_.Type(c.role, u'1');
  EXPECT_EQ(NoteOf(field), u"");
}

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
  FieldText heard;
  friend void PrintTo(const AnnouncementCase& c, std::ostream* out) { *out << c.name; }
};

class CommitAnnouncementTest : public ::testing::TestWithParam<AnnouncementCase> {};

TEST_P(CommitAnnouncementTest, CommittedFieldAnnouncesTheResultOnce) {
  const AnnouncementCase& c = GetParam();
  ConverterModel model;
  model.Field(c.role).Paste(c.pasted);
  model.Type(c.role, kEnter);
  EXPECT_EQ(Heard(model.Field(c.role)), std::vector<FieldText>{c.heard});
  for (const FieldRole other : kFieldRoles) {
    if (other != c.role) {
      EXPECT_TRUE(model.Field(other).Announcements().empty()) << RoleName(other);
    }
  }
}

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

}  // namespace
}  // namespace byteloom
