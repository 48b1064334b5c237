// What typing a character does: discarded, let through, Backspace, Enter, a full field.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "field_expectations.h"
#include "field_model.h"
#include "field_roles.h"
#include "key_rules.h"

namespace byteloom {
namespace {

// Gives a key a name that can stand in a test name, where characters such as '+' or a control code
// are not allowed.
struct NamedKey {
  std::string name;
  KeyCode key;
  // Keeps the case names that a failure prints short.
  friend void PrintTo(const NamedKey& c, std::ostream* out) { *out << c.name; }
};

using RoleAndKey = std::tuple<FieldRole, NamedKey>;

// Joins the field's name and the key's name. Both parts are needed: Combine pairs each key with
// several fields, and gtest refuses two cases of the same name.
std::string RoleAndKeyName(const ::testing::TestParamInfo<RoleAndKey>& info) {
  return RoleName(std::get<0>(info.param)) + std::get<1>(info.param).name;
}

using test_support::ExpectedCaption;

// Differs from what a commit of the typed "12" would give, which is 12 in decimal and 0x12, or 18,
// in hexadecimal, so an unwanted commit shows.
constexpr std::int64_t kUntouchedValue = 99;
// No typing shows "no direction"; a test resets the indicator to it as a mark.
constexpr Direction kUntouchedDirection = Direction::None;
// The caption that Direction::None shows. Finding it after a key means that the key left the
// indicator alone.
const FieldText kUntouchedCaption = u"";

// A field holding "12" with the caret at its end; the indicator and the
// current value hold marks that no typing may change.
class TypingTest : public ::testing::TestWithParam<RoleAndKey> {
 protected:
  // The marks are set after the typing because the digits themselves set the indicator. In the
  // opposite order the mark would be gone before the test begins.
  void SetUp() override {
    model_.Type(Role(), u"12");
    model_.indicator.ShowDirection(kUntouchedDirection);
    model_.currentValue = kUntouchedValue;
  }
  FieldRole Role() const { return std::get<0>(GetParam()); }
  KeyCode Key() const { return std::get<1>(GetParam()).key; }
  // Checks that a key stays in the field it was typed into. The field's name goes into the
  // message, as the loop would otherwise hide which one failed.
  void ExpectOtherFieldsEmpty() {
    for (const FieldRole other : kFieldRoles) {
      if (other != Role()) {
        EXPECT_EQ(model_.Field(other).FieldContent(), u"") << RoleName(other);
      }
    }
  }

  ConverterModel model_;
};

using DiscardedKeyTest = TypingTest;

// DiscardedKeyTest and LetThroughKeyTest are aliases of one fixture, but gtest groups cases by the
// name written in the macro, so each alias has its own keys.
TEST_P(DiscardedKeyTest, ChangesNeitherTextNorIndicator) {
  model_.Type(Role(), Key());
  EXPECT_EQ(model_.Field(Role()).FieldContent(), u"12");
  // A discarded key must leave the mark in place, unlike a digit refused by a full field, which
  // still sets the indicator.
  EXPECT_EQ(model_.indicator.Caption(), kUntouchedCaption);
  EXPECT_EQ(model_.currentValue, kUntouchedValue);
  ExpectOtherFieldsEmpty();
}

// Holds near misses: 'G' follows the last hex letter, and 0x131 and 0x146 have the low bytes 0x31
// and 0x46, which are '1' and 'F', so a key cut to 8 bits would slip through. Backspace and Enter
// are absent because they act on the field.
std::vector<NamedKey> KeysNoFieldTakes() {
  return {{"Space", U' '},
          {"Plus", U'+'},
          {"Minus", U'-'},
          {"Dollar", U'$'},
          {"Dot", U'.'},
          {"UpperG", U'G'},
          {"LowerG", U'g'},
          {"LowerX", U'x'},
          {"UpperX", U'X'},
          {"UpperZ", U'Z'},
          {"Tab", 9},
          {"LineFeed", 10},
          {"Escape", 27},
          {"CtrlC", 3},
          {"CtrlV", 22},
          {"CtrlX", 24},
          {"CtrlZ", 26},
          {"Del", 127},
          {"Code128", 128},
          {"Code160", 160},
          {"Code200", 200},
          {"Code255", 255},
          // Beyond 8 bits, including codes whose low byte is a digit or hex letter.
          {"DotlessI", 0x131},
          {"LatinNWithCedilla", 0x146},
          {"FullWidthOne", 0xFF11},
          {"Cjk", 0x4E2D},
          {"Emoji", 0x1F600}};
}

// Yields twelve keys, both cases of A to F. The narrowing to char loses nothing, as these codes
// are ASCII.
std::vector<NamedKey> HexLetters() {
  std::vector<NamedKey> letters;
  for (char32_t c = U'A'; c <= U'F'; ++c) letters.push_back({"Upper" + std::string(1, char(c)), c});
  for (char32_t c = U'a'; c <= U'f'; ++c) letters.push_back({"Lower" + std::string(1, char(c)), c});
  return letters;
}

std::vector<NamedKey> Digits() {
  return {{"Digit0", U'0'}, {"Digit5", U'5'}, {"Digit9", U'9'}};
}

INSTANTIATE_TEST_SUITE_P(AnyField, DiscardedKeyTest,
                         ::testing::Combine(::testing::ValuesIn(kFieldRoles),
                                            ::testing::ValuesIn(KeysNoFieldTakes())),
                         RoleAndKeyName);
// The same letters are let through in the hexadecimal fields, so this list and
// HexLettersInHexFields together pin the rule that the field decides about them.
INSTANTIATE_TEST_SUITE_P(HexLettersInDecimal, DiscardedKeyTest,
                         ::testing::Combine(::testing::Values(FieldRole::Decimal),
                                            ::testing::ValuesIn(HexLetters())),
                         RoleAndKeyName);

using LetThroughKeyTest = TypingTest;

// Typing alone changes the text and the indicator; the current value must wait for Enter.
TEST_P(LetThroughKeyTest, SetsIndicatorAndIsInsertedWithoutCommit) {
  model_.Type(Role(), Key());
  // One char16_t is enough for the keys used here, which are ASCII. The letter must arrive in the
  // case it was typed, so 'a' gives "12a".
  EXPECT_EQ(model_.Field(Role()).FieldContent(), FieldText(u"12") + static_cast<char16_t>(Key()));
  EXPECT_EQ(model_.indicator.Caption(), ExpectedCaption(Role()));
  EXPECT_EQ(model_.currentValue, kUntouchedValue);
  ExpectOtherFieldsEmpty();
}

INSTANTIATE_TEST_SUITE_P(DigitsInAnyField, LetThroughKeyTest,
                         ::testing::Combine(::testing::ValuesIn(kFieldRoles),
                                            ::testing::ValuesIn(Digits())),
                         RoleAndKeyName);
INSTANTIATE_TEST_SUITE_P(HexLettersInHexFields, LetThroughKeyTest,
                         ::testing::Combine(::testing::ValuesIn(kHexRoles),
                                            ::testing::ValuesIn(HexLetters())),
                         RoleAndKeyName);

// Per field: Backspace, a full field, Enter after a commit.
class FieldKeyTest : public ::testing::TestWithParam<FieldRole> {
 protected:
  FieldRole Role() const { return GetParam(); }
  FieldModel& Field() { return model_.Field(Role()); }

  ConverterModel model_;
};

// Backspace counts as typing for the indicator but not as a commit, so the caption changes and the
// marked value stays.
TEST_P(FieldKeyTest, BackspaceSetsIndicatorAndDeletesBeforeCaret) {
  model_.Type(Role(), u"123");
  // Typing "123" has already set the indicator, so without this reset the caption check would pass
  // even if Backspace did nothing to it.
  model_.indicator.ShowDirection(kUntouchedDirection);
  model_.currentValue = kUntouchedValue;

  model_.Type(Role(), kBackspace);

  EXPECT_EQ(Field().FieldContent(), u"12");
  EXPECT_EQ(model_.indicator.Caption(), ExpectedCaption(Role()));
  EXPECT_EQ(model_.currentValue, kUntouchedValue);
}

TEST_P(FieldKeyTest, BackspaceDeletesTheSelection) {
  model_.Type(Role(), u"1234");
  // Anchor 3 and caret 1 make a backwards selection over "23". Backspace must remove both
  // characters, leaving "14", and not the one before the caret.
  Field().Select(3, 1);
  model_.Type(Role(), kBackspace);
  EXPECT_EQ(Field().FieldContent(), u"14");
}

TEST_P(FieldKeyTest, BackspaceDeletesPastedCharacterBeyondSixteenBitsWhole) {
  // Pasted because typing this character is refused. It takes two UTF-16 units, and deleting one
  // of them would leave half a pair behind the "1".
  Field().Paste(u"1\U0001F600");
  model_.Type(Role(), kBackspace);
  EXPECT_EQ(Field().FieldContent(), u"1");
}

// The indicator follows the key and not the change of text, so it is set even when there is
// nothing to delete.
TEST_P(FieldKeyTest, BackspaceInEmptyFieldStillSetsIndicator) {
  model_.Type(Role(), kBackspace);
  EXPECT_EQ(Field().FieldContent(), u"");
  EXPECT_EQ(model_.indicator.Caption(), ExpectedCaption(Role()));
}

TEST_P(FieldKeyTest, FullFieldRefusesCharacterButIndicatorIsSet) {
  // Built from the field's own limit, with a digit that every field accepts, so the next key is
  // refused for lack of room alone.
  const FieldText full(Field().MaxLength(), u'1');
  model_.Type(Role(), full);
  model_.indicator.ShowDirection(kUntouchedDirection);

  model_.Type(Role(), U'2');

  EXPECT_EQ(Field().FieldContent(), full);
  EXPECT_EQ(model_.indicator.Caption(), ExpectedCaption(Role()));
}

// After a commit the next digit starts a new number: the result is "7" and not the old text with a
// 7 behind it.
TEST_P(FieldKeyTest, NextDigitAfterCommitReplacesTheWholeText) {
  model_.Type(Role(), u"12");
  model_.Type(Role(), kEnter);
  model_.Type(Role(), U'7');
  EXPECT_EQ(Field().FieldContent(), u"7");
}

TEST_P(FieldKeyTest, TypingIntoTextLongerThanMaxLengthIsRefused) {
  // A commit may write more than MaxLength (the 20-character most negative value).
  const FieldText overFull(Field().MaxLength() + 1, u'1');
  // Puts in one character more than typing allows. Room counted as an unsigned limit minus length
  // would wrap to a huge number here and let the digit in.
  Field().ReplaceContent(overFull);
  model_.Type(Role(), U'2');
  EXPECT_EQ(Field().FieldContent(), overFull);
}

INSTANTIATE_TEST_SUITE_P(Fields, FieldKeyTest, ::testing::ValuesIn(kFieldRoles),
                         [](const auto& info) { return RoleName(info.param); });

struct EnterCase {
  std::string name;
  FieldRole typedInto;
  FieldRole committed;
  // Belongs to the field typed into, not to the one where Enter is pressed.
  FieldText expectedCaption;
  // Keeps the case names that a failure prints short.
  friend void PrintTo(const EnterCase& c, std::ostream* out) { *out << c.name; }
};

class EnterIndicatorTest : public ::testing::TestWithParam<EnterCase> {};

// Enter must not set the indicator. After a digit in the decimal field the caption is "6", and it
// stays "6" when Enter is pressed in a hexadecimal field, where typing would have made it "5".
TEST_P(EnterIndicatorTest, LeavesIndicatorAsTypingLeftIt) {
  const EnterCase& c = GetParam();
  ConverterModel model;
  model.Type(c.typedInto, u"1");
  model.Type(c.committed, kEnter);
  EXPECT_EQ(model.indicator.Caption(), c.expectedCaption);
}

INSTANTIATE_TEST_SUITE_P(
    AfterTyping, EnterIndicatorTest,
    ::testing::Values(EnterCase{"DecThenEnterInHex", FieldRole::Decimal, FieldRole::HexBigEndian, u"6"},
                      EnterCase{"DecThenEnterInHexLe", FieldRole::Decimal,
                                FieldRole::HexLittleEndian, u"6"},
                      EnterCase{"HexThenEnterInDec", FieldRole::HexBigEndian, FieldRole::Decimal, u"5"},
                      EnterCase{"HexLeThenEnterInHexLe", FieldRole::HexLittleEndian,
                                FieldRole::HexLittleEndian, u"5"}),
    [](const auto& info) { return info.param.name; });

// With nothing typed before, Enter in an empty field must not make a direction appear.
TEST(EnterBeforeTypingTest, LeavesIndicatorEmpty) {
  ConverterModel model;
  model.Type(FieldRole::Decimal, kEnter);
  EXPECT_EQ(model.indicator.Caption(), u"");
}

}  // namespace
}  // namespace byteloom
