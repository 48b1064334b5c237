// Text that arrives without the key rules is cut to what the field still takes.
#include <gtest/gtest.h>

#include <cstddef>
#include <ios>
#include <ostream>
#include <string>

#include "entry_field.h"
#include "field_editing.h"
#include "field_model.h"

namespace byteloom {
namespace {

// Holds the four lengths that decide how much of an insertion fits, and the result. The lengths
// count UTF-16 units, as the field's text does.
struct InsertableCase {
  std::string name;
  // Includes the selected part, so the text that stays is this length minus the selection's.
  std::size_t textLength;
  std::size_t selectionLength;
  std::size_t insertLength;
  std::size_t maxLength;
  std::size_t expected;
  // Keeps the case names that a failure prints short.
  friend void PrintTo(const InsertableCase& c, std::ostream* out) { *out << c.name; }
};

class InsertableLengthTest : public ::testing::TestWithParam<InsertableCase> {};

// The room is the limit minus the kept text, and the result is the smaller of the room and the
// insertion. With 16 characters, 3 of them selected, 13 stay, so 3 of 5 fit under a limit of 16.
TEST_P(InsertableLengthTest, TakesWhatFitsBesideTheKeptText) {
  const InsertableCase& c = GetParam();
  // Four arguments of one type stand in a row, so a swapped pair would compile; their order must
  // match the fields of the case.
  EXPECT_EQ(InsertableLength(c.textLength, c.selectionLength, c.insertLength, c.maxLength),
            c.expected);
}

// The over-full rows guard the subtraction: 20 kept characters under a limit of 19 must give 0,
// where an unsigned 19 - 20 would wrap. Selecting one character leaves 19, which is still no room;
// selecting all 20 frees the whole limit.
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

// Describes a field before the paste, the text pasted, and the whole content expected afterwards.
struct PasteCase {
  std::string name;
  std::size_t maxLength;
  FieldText text;
  // May lie before or behind the caret: 1 and 3 select the same two characters as 3 and 1. Equal
  // positions mean that nothing is selected.
  std::size_t anchor;
  std::size_t caret;
  FieldText pasted;
  FieldText expected;
  // Keeps the case names that a failure prints short.
  friend void PrintTo(const PasteCase& c, std::ostream* out) { *out << c.name; }
};

class PasteTest : public ::testing::TestWithParam<PasteCase> {};

TEST_P(PasteTest, InsertsAtSelectionUpToMaxLength) {
  const PasteCase& c = GetParam();
  FieldModel field(c.maxLength);
  // Comes before Select, whose positions refer to this text. It may exceed the limit, which the
  // rows with the 20-character value in a field of 19 rely on.
  field.ReplaceContent(c.text);
  field.Select(c.anchor, c.caret);
  // Invisible characters go first, and a run of tabs and line breaks between kept characters
  // becomes one space. Then the rest is cut to the room, so "12\n345" under a limit of 3 gives "12
  // " with the space last. The ends are those of the pasted text: "\n8\n9\n" behind "7" gives "78
  // 9".
  field.Paste(c.pasted);
  EXPECT_EQ(field.FieldContent(), c.expected);
}

// In "12345" with "23" selected, three characters stay, so two of "abcdef" fit and the result is
// "1ab45". A pair of units that meets room for one is left out whole. When nothing remains of the
// pasted text, the selection is not deleted either. The lone surrogate is built from units because
// a literal cannot name one.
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
        PasteCase{"WholePairFits", 4, u"12", 2, 2, u"\U0001F600x", u"12\U0001F600"},
        // What would show one text while the field holds another is dropped.
        PasteCase{"NulDropped", 20, u"", 0, 0, FieldText(u"12\0" "34", 5), u"1234"},
        PasteCase{"RightToLeftOverrideDropped", 20, u"", 0, 0, u"\u202E12345678", u"12345678"},
        PasteCase{"ZeroWidthSpaceDropped", 20, u"", 0, 0, u"12\u200B34", u"1234"},
        PasteCase{"ByteOrderMarkDropped", 20, u"", 0, 0, u"\uFEFF42", u"42"},
        PasteCase{"GraphemeJoinerInside", 20, u"", 0, 0, u"12\u034F34", u"1234"},
        PasteCase{"VariationSelectorBehind", 20, u"", 0, 0, u"12\uFE0F", u"12"},
        PasteCase{"SupplementVariationSelector", 20, u"", 0, 0, u"1\U000E01EF2", u"12"},
        PasteCase{"RightToLeftMarkDropped", 20, u"", 0, 0, u"4\u200F2", u"42"},
        PasteCase{"OnlyDroppedLeavesTheFieldAlone", 20, u"12", 0, 2, u"\r\n\u200B", u"12"},
        PasteCase{"DroppedTakeNoRoom", 4, u"", 0, 0, u"\u200B1\u200B2\u200B3\u200B4\u200B5", u"1234"},
        PasteCase{"LoneSurrogateDropped", 20, u"", 0, 0, FieldText{u'1', char16_t(0xD800), u'2'}, u"12"},
        // Everything else stays as it was copied, to be judged at the commit.
        PasteCase{"CjkAndLettersKept", 20, u"", 0, 0, u"12\u4E2Dab \u00E9", u"12\u4E2Dab \u00E9"},
        PasteCase{"InnerSpacesKept", 20, u"", 0, 0, u" 1 2", u" 1 2"}),
    [](const auto& info) { return info.param.name; });

// Tabs and line breaks are what a copied line brings at its ends, but between
// two values they part them: never joined into one number the field accepts.
INSTANTIATE_TEST_SUITE_P(
    Separators, PasteTest,
    ::testing::Values(
        PasteCase{"TerminalLineBreakDropped", 20, u"", 0, 0, u"255\n", u"255"},
        PasteCase{"WindowsLineBreakDropped", 20, u"", 0, 0, u"255\r\n", u"255"},
        PasteCase{"LeadingTabDropped", 20, u"", 0, 0, u"\t255", u"255"},
        PasteCase{"BothEndsDropped", 20, u"", 0, 0, u"\r\n\t-42\t\r\n", u"-42"},
        PasteCase{"SpacesAtTheEndsKept", 20, u"", 0, 0, u"\n 42 \n", u" 42 "},
        PasteCase{"InnerTabIsASpace", 20, u"", 0, 0, u"12\t34", u"12 34"},
        PasteCase{"InnerLineFeedIsASpace", 20, u"", 0, 0, u"-12\n34", u"-12 34"},
        PasteCase{"HexLinesStayApart", 16, u"", 0, 0, u"FF\nFF", u"FF FF"},
        PasteCase{"WindowsLinesOneSpaceEach", 20, u"", 0, 0, u"123\r\n456\r\n", u"123 456"},
        PasteCase{"EveryRunOneSpace", 20, u"", 0, 0, u"1\t\t2\v\f3\r\r\n4", u"1 2 3 4"},
        PasteCase{"UnicodeLineBreaks", 20, u"", 0, 0, u"1\u20282\u20293\u00854", u"1 2 3 4"},
        PasteCase{"InvisibleInsideARunKeepsItOne", 20, u"", 0, 0, u"12\n\u200B\n34", u"12 34"},
        PasteCase{"InvisibleBeforeTheFirstBreak", 20, u"", 0, 0, u"\u200B\n255", u"255"},
        PasteCase{"NulDoesNotPart", 20, u"", 0, 0, FieldText(u"12\0" "34", 5), u"1234"},
        // The space takes room like any character; the cut may leave it last.
        PasteCase{"CutBehindTheSpace", 3, u"", 0, 0, u"12\n345", u"12 "},
        PasteCase{"CutBeforeTheSpace", 2, u"", 0, 0, u"12\n345", u"12"},
        PasteCase{"IntoTextAtTheCaret", 20, u"7", 1, 1, u"\n8\n9\n", u"78 9"}),
    [](const auto& info) { return info.param.name; });

// Tells which codes part two values in a pasted text, becoming a space between them, as opposed to
// those that vanish without a trace.
struct SeparatorCase {
  std::string name;
  char32_t code;
  bool separator;
  friend void PrintTo(const SeparatorCase& c, std::ostream* out) { *out << c.name; }
};

class SeparatorCharacterTest : public ::testing::TestWithParam<SeparatorCase> {};

TEST_P(SeparatorCharacterTest, TabsAndLineBreaksPartValues) {
  EXPECT_EQ(IsPasteSeparator(GetParam().code), GetParam().separator);
  // Every separator is one of the characters a paste never keeps as it is.
  if (GetParam().separator) {
    // A separator missing from the dropped set could stay in the field as a raw tab or line break.
    // The reverse does not hold: NUL and the zero width space are dropped but part nothing.
    EXPECT_TRUE(IsDroppedFromPaste(GetParam().code));
  }
}

// 0x08 and 0x0E lie just outside the run from 0x09 to 0x0D and pin both of its ends. The space and
// the no-break space are no separators, since a paste keeps them as they are.
INSTANTIATE_TEST_SUITE_P(
    Characters, SeparatorCharacterTest,
    ::testing::Values(SeparatorCase{"Tab", 0x09, true}, SeparatorCase{"LineFeed", 0x0A, true},
                      SeparatorCase{"VerticalTab", 0x0B, true}, SeparatorCase{"FormFeed", 0x0C, true},
                      SeparatorCase{"CarriageReturn", 0x0D, true},
                      SeparatorCase{"NextLine", 0x85, true},
                      SeparatorCase{"LineSeparator", 0x2028, true},
                      SeparatorCase{"ParagraphSeparator", 0x2029, true},
                      SeparatorCase{"Nul", 0x00, false}, SeparatorCase{"Backspace", 0x08, false},
                      SeparatorCase{"ShiftOut", 0x0E, false}, SeparatorCase{"Space", 0x20, false},
                      SeparatorCase{"ZeroWidthSpace", 0x200B, false},
                      SeparatorCase{"NoBreakSpace", 0xA0, false}),
    [](const auto& info) { return info.param.name; });

struct DroppedCase {
  std::string name;
  char32_t code;
  // True means that the character does not stay as it is. For a tab or line break between two
  // values, a space still takes its place.
  bool dropped;
  // Keeps the case names that a failure prints short.
  friend void PrintTo(const DroppedCase& c, std::ostream* out) { *out << c.name; }
};

class DroppedCharacterTest : public ::testing::TestWithParam<DroppedCase> {};

TEST_P(DroppedCharacterTest, ControlAndInvisibleFormatCharactersAreDropped) {
  EXPECT_EQ(IsDroppedFromPaste(GetParam().code), GetParam().dropped);
}

// Many rows sit on both sides of a border: 0x1F and 0x20, 0x7E and 0x7F, 0x9F and 0xA0, 0xFE0F and
// 0xFE10. Visible characters that no number contains are kept, so that the commit can judge them.
// U+FFFD has to be kept as well, because the UTF-8 rows expect it in place of broken bytes.
INSTANTIATE_TEST_SUITE_P(
    Characters, DroppedCharacterTest,
    ::testing::Values(DroppedCase{"Nul", 0x00, true}, DroppedCase{"UnitSeparator", 0x1F, true},
                      DroppedCase{"Delete", 0x7F, true}, DroppedCase{"C1Control", 0x85, true},
                      DroppedCase{"LastC1Control", 0x9F, true}, DroppedCase{"SoftHyphen", 0xAD, true},
                      DroppedCase{"ArabicLetterMark", 0x061C, true},
                      DroppedCase{"MongolianVowelSeparator", 0x180E, true},
                      DroppedCase{"ZeroWidthJoiner", 0x200D, true},
                      DroppedCase{"LineSeparator", 0x2028, true},
                      DroppedCase{"ParagraphSeparator", 0x2029, true},
                      DroppedCase{"LeftToRightEmbedding", 0x202A, true},
                      DroppedCase{"WordJoiner", 0x2060, true},
                      DroppedCase{"RightToLeftIsolate", 0x2067, true},
                      DroppedCase{"InterlinearAnnotation", 0xFFF9, true},
                      DroppedCase{"LanguageTag", 0xE0001, true}, DroppedCase{"TagLetter", 0xE0041, true},
                      DroppedCase{"GraphemeJoiner", 0x034F, true},
                      DroppedCase{"HangulFiller", 0x3164, true},
                      DroppedCase{"VariationSelector16", 0xFE0F, true},
                      DroppedCase{"CombiningAcute", 0x0301, false},
                      DroppedCase{"VerticalComma", 0xFE10, false},
                      DroppedCase{"PlaneFifteenPrivateUse", 0xF0000, false},
                      DroppedCase{"LowSurrogateAlone", 0xDC00, true},
                      DroppedCase{"Space", 0x20, false}, DroppedCase{"Tilde", 0x7E, false},
                      DroppedCase{"NoBreakSpace", 0xA0, false}, DroppedCase{"EAcute", 0xE9, false},
                      DroppedCase{"EnQuad", 0x2000, false}, DroppedCase{"HyphenAfterMarks", 0x2010, false},
                      DroppedCase{"NarrowNoBreakSpace", 0x202F, false},
                      DroppedCase{"Cjk", 0x4E2D, false}, DroppedCase{"FullwidthOne", 0xFF11, false},
                      DroppedCase{"Replacement", 0xFFFD, false}, DroppedCase{"Emoji", 0x1F600, false}),
    [](const auto& info) { return info.param.name; });

// Unicode's default-ignorable code points (Default_Ignorable_Code_Point in
// DerivedCoreProperties.txt, Unicode 15.1), listed here apart from the rule:
// each may draw as nothing, so a paste keeps none of them.
constexpr struct {
  // Both ends belong to the range, so a single code point is written with the same number twice.
  char32_t first, last;
} kDefaultIgnorable[] = {
    {0x00AD, 0x00AD}, {0x034F, 0x034F}, {0x061C, 0x061C}, {0x115F, 0x1160},
    {0x17B4, 0x17B5}, {0x180B, 0x180D}, {0x180E, 0x180E}, {0x180F, 0x180F},
    {0x200B, 0x200F}, {0x202A, 0x202E}, {0x2060, 0x2064}, {0x2065, 0x2065},
    {0x2066, 0x206F}, {0x3164, 0x3164}, {0xFE00, 0xFE0F}, {0xFEFF, 0xFEFF},
    {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFF8}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A},
    {0xE0000, 0xE0000}, {0xE0001, 0xE0001}, {0xE0002, 0xE001F}, {0xE0020, 0xE007F},
    {0xE0080, 0xE00FF}, {0xE0100, 0xE01EF}, {0xE01F0, 0xE0FFF},
};

// Walks through whole ranges where the list above takes samples, so a gap in the middle of a range
// is found too.
TEST(DefaultIgnorableTest, EveryDefaultIgnorableCodePointIsDropped) {
  for (const auto& range : kDefaultIgnorable) {
    // The comparison includes the last code. It cannot run on forever, as the highest end,
    // 0xE0FFF, is far below the largest char32_t.
    for (char32_t code = range.first; code <= range.last; ++code) {
      // A failed EXPECT does not stop the loop, so one run reports every missing code. The cast is
      // there to print a number: since C++20 a char stream takes no char32_t.
      EXPECT_TRUE(IsDroppedFromPaste(code)) << "U+" << std::hex << std::uppercase
                                            << static_cast<unsigned long>(code);
    }
  }
}

// A paste that arrives as UTF-8 bytes, with the room it may fill. The bytes need not be valid
// UTF-8.
struct Utf8PasteCase {
  std::string name;
  std::string pasted;
  // Counted in UTF-16 units of the result, not in bytes of the input: a three-byte CJK character
  // takes one, a four-byte emoji two.
  std::size_t room;
  FieldText expected;
  // Keeps the case names that a failure prints short.
  friend void PrintTo(const Utf8PasteCase& c, std::ostream* out) { *out << c.name; }
};

class PasteFromUtf8Test : public ::testing::TestWithParam<Utf8PasteCase> {};

// Decoding must lead to the same rules as a paste of UTF-16 text: invisible characters vanish,
// inner line breaks become one space, and a cut does not split a pair.
TEST_P(PasteFromUtf8Test, DecodesWhatFitsAndDropsTheInvisible) {
  const Utf8PasteCase& c = GetParam();
  EXPECT_EQ(PastableTextFromUtf8(c.pasted, c.room), c.expected);
}

// Bytes that form no character give one U+FFFD each, so the overlong "\xC0\xAF" gives two and an
// encoded surrogate three. They stay visible instead of vanishing, which would join the digits
// around them. Literals are split where a digit follows a hex escape, since the escape would
// otherwise swallow it. With room 2, "1" and an emoji give "1", as the pair needs two more units.
INSTANTIATE_TEST_SUITE_P(
    Texts, PasteFromUtf8Test,
    ::testing::Values(
        Utf8PasteCase{"Ascii", "255", 20, u"255"},
        Utf8PasteCase{"CutToRoom", "0123456789ABCDEF01", 16, u"0123456789ABCDEF"},
        Utf8PasteCase{"LineBreakDropped", "255\n", 20, u"255"},
        Utf8PasteCase{"InnerLineBreakIsASpace", "12\r\n34\r\n", 20, u"12 34"},
        Utf8PasteCase{"TwoAndThreeByteCharacters", "\xC3\xA9\xE4\xB8\xAD", 20, u"\u00E9\u4E2D"},
        Utf8PasteCase{"FourBytesAreAPair", "1\xF0\x9F\x98\x80", 20, u"1\U0001F600"},
        Utf8PasteCase{"PairNeverSplitAtTheCut", "1\xF0\x9F\x98\x80", 2, u"1"},
        Utf8PasteCase{"RightToLeftOverrideDropped", "\xE2\x80\xAE" "12", 20, u"12"},
        Utf8PasteCase{"ByteOrderMarkDropped", "\xEF\xBB\xBF" "42", 20, u"42"},
        Utf8PasteCase{"StrayContinuationByte", "1\x80" "2", 20, u"1\uFFFD" "2"},
        Utf8PasteCase{"OverlongSlash", "\xC0\xAF", 20, u"\uFFFD\uFFFD"},
        Utf8PasteCase{"EncodedSurrogate", "\xED\xA0\x80", 20, u"\uFFFD\uFFFD\uFFFD"},
        Utf8PasteCase{"BeyondUnicode", "\xF4\x90\x80\x80", 20, u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        Utf8PasteCase{"CutShortAtTheEnd", "7\xE4\xB8", 20, u"7\uFFFD\uFFFD"},
        Utf8PasteCase{"NoRoom", "123", 0, u""}),
    [](const auto& info) { return info.param.name; });

// The room limits the result, whatever the length of the input. The text is far longer than a
// field can hold, as a clipboard may deliver it.
TEST(PasteFromUtf8Test, ReadsAHugeTextOnlyAsFarAsTheRoom) {
  // Megabytes of digits behind a few invisible characters give just the room.
  std::string huge = "\xE2\x80\x8B\r\n";
  // 8 << 20 is 8388608 digits, of which 20 may come back. The five bytes in front, a zero width
  // space and a line break, must take none of that room and leave no leading space.
  huge.append(8 << 20, '7');
  EXPECT_EQ(PastableTextFromUtf8(huge, 20), FieldText(20, u'7'));
}

}  // namespace
}  // namespace byteloom
