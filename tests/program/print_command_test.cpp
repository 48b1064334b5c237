// What a command line asks for: the window, help, version, --print with its
// values and options, or what is wrong with it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "field_roles.h"
#include "print_command.h"

namespace byteloom {
namespace {

// One row: the arguments, without a program name, and what ReadCommand must make of them. Rows are
// filled by position and may stop early, the defaults then standing for no values, default
// settings and no message, so a new field belongs at the end.
struct CommandCase {
  std::string name;
  std::vector<std::string_view> arguments;
  CommandKind kind;
  // Compared for every kind of command. A row for help or a wrong command line leaves it empty
  // even where a value was typed, as in HelpAfterPrint.
  std::vector<std::string> values = {};
  PrintSettings settings = {};
  // For a wrong command line.
  const char* message = nullptr;
  // The words to be filled into the message, in order, such as the option, the word given and the
  // list of choices.
  std::vector<std::string> messageArguments = {};
  friend void PrintTo(const CommandCase& c, std::ostream* out) { *out << c.name; }
};

constexpr CommandKind kPrint = CommandKind::Print;
constexpr CommandKind kWrong = CommandKind::Wrong;

// Words far longer than a message shows, in ASCII and in two-byte characters.
const std::string kLongWord(131000, 'a');
const std::string kLongAccents = [] {
  std::string word;
  for (int i = 0; i < 50; ++i) word += "\u00E9";
  return word;
}();
const std::string kLongOption = "--" + kLongAccents;
const std::string kFortyAccents = kLongAccents.substr(0, 80);

PrintSettings Shaped(int width, std::vector<PrintedForm> forms, HexStyle style = HexStyle::Plain) {
  PrintSettings settings;
  settings.width = width;
  settings.forms = std::move(forms);
  settings.style = style;
  return settings;
}

const std::vector<PrintedForm> kFieldForms(kFieldRoles.begin(), kFieldRoles.end());

std::vector<CommandCase> CommandCases() {
  return {
      {"Nothing", {}, CommandKind::Window},
      {"Help", {"--help"}, CommandKind::Help},
      {"ShortHelp", {"-h"}, CommandKind::Help},
      {"QuestionMark", {"-?"}, CommandKind::Help},
      {"HelpAfterPrint", {"--print", "1", "--help"}, CommandKind::Help},
      {"HelpAll", {"--help-all"}, CommandKind::HelpAll},
      {"Version", {"-v"}, CommandKind::Version},
      {"OneValue", {"--print", "255"}, kPrint, {"255"}},
      {"ValueAfterEquals", {"--print=-1"}, kPrint, {"-1"}},
      {"EmptyValue", {"--print", ""}, kPrint, {""}},
      {"SingleDash", {"-print", "5"}, kPrint, {"5"}},
      {"NegativeNumber", {"--print", "-9223372036854775808"}, kPrint, {"-9223372036854775808"}},
      {"NegativeHexadecimal", {"--print", "-$1"}, kPrint, {"-$1"}},
      {"NegativeHexadecimalAfterX", {"--print", "-x5", "-XFF"}, kPrint, {"-x5", "-XFF"}},
      {"SeveralValues", {"--print", "1", "2", "3"}, kPrint, {"1", "2", "3"}},
      {"PrintTwice", {"--print", "1", "--print", "2"}, kPrint, {"1", "2"}},
      {"ValueBeforePrint", {"7", "--print", "8"}, kPrint, {"7", "8"}},
      {"DashesThenDashedWords", {"--print", "--", "-5", "-x", "--json"}, kPrint,
       {"-5", "-x", "--json"}},
      {"StandardInput", {"--print", "1", "-", "2"}, kPrint, {"1", "-", "2"}},
      {"NoValue", {"--print"}, kPrint},
      {"EveryOption",
       {"--print", "--from", "be", "--only", "le", "--only=dec", "--style", "c", "--unsigned",
        "--json", "12"},
       kPrint,
       {"12"},
       {kBe, true, {kLe, kDec}, HexStyle::CArray, true}},
      {"FromLittleEndian", {"--print", "--from=le", "--style=escaped"}, kPrint, {},
       {kLe, false, {kDec, kBe, kLe}, HexStyle::Escaped}},
      {"StyleBytesAndPrefixed", {"--print", "--style", "bytes", "--style", "0x"}, kPrint, {},
       {kDec, false, {kDec, kBe, kLe}, HexStyle::Prefixed}},
      // The toolkit's own options, for the window.
      {"ToolkitPlatform", {"-platform", "offscreen"}, CommandKind::Window},
      {"ToolkitPlatformWithEquals", {"--platform=offscreen"}, CommandKind::Window},
      {"ToolkitStyle", {"-style", "fusion", "-reverse"}, CommandKind::Window},
      // Wrong command lines.
      {"UnknownOption", {"--bogus"}, kWrong, {}, {}, kUnknownOption, {"bogus"}},
      {"StrayWord", {"foo"}, kWrong, {}, {}, kStrayWord, {"foo"}},
      {"StrayWordAfterToolkitOption", {"-platform", "offscreen", "stray"}, kWrong, {}, {},
       kStrayWord, {"stray"}},
      {"ToolkitOptionWithoutItsValue", {"-platform"}, kWrong, {}, {}, kMissingValue,
       {"-platform"}},
      {"ToolkitOptionBesidePrint", {"--print", "1", "-platform", "offscreen"}, kWrong, {}, {},
       kUnknownOption, {"platform"}},
      {"DashAndLetterIsAnOption", {"--print", "1", "-a5"}, kWrong, {}, {}, kUnknownOption, {"a5"}},
      {"FromWithoutValue", {"--print", "--from"}, kWrong, {}, {}, kMissingValue, {"--from"}},
      {"FromOfAnotherName", {"--print", "--from", "hex", "1"}, kWrong, {}, {}, kNotAChoice,
       {"from", "hex", "dec, be, le, bin, oct, float"}},
      {"OnlyOfAnotherName", {"--print", "--only=BE"}, kWrong, {}, {}, kNotAChoice,
       {"only", "BE", "dec, be, le, bin, oct, float"}},
      {"StyleOfAnotherName", {"--print", "--style", "C"}, kWrong, {}, {}, kNotAChoice,
       {"style", "C", "plain, 0x, bytes, c, escaped"}},
      {"JsonWithAValue", {"--print", "--json=yes"}, kWrong, {}, {}, kUnexpectedValue, {"json"}},
      {"FromWithoutPrint", {"--from", "be", "12"}, kWrong, {}, {}, kStrayWord, {"12"}},
      {"JsonWithoutPrint", {"--json"}, kWrong, {}, {}, kOnlyWithPrint, {"json"}},
      {"UnsignedWithoutPrint", {"--unsigned"}, kWrong, {}, {}, kOnlyWithPrint, {"unsigned"}},
      // "--print" after "--" is a value like any other, which nothing asked to print.
      {"PrintAfterDashes", {"--", "--print", "1"}, kWrong, {}, {}, kStrayWord, {"--print"}},
      {"PrintOnlyAfterDashes", {"--from", "be", "--", "--print"}, kWrong, {}, {}, kStrayWord,
       {"--print"}},
      // A long word is echoed from its start only, cut where a character ends.
      {"LongStrayWord", {kLongWord}, kWrong, {}, {}, kStrayWord, {std::string(40, 'a') + "..."}},
      {"LongChoice", {"--print", "--only", kLongWord}, kWrong, {}, {}, kNotAChoice,
       {"only", std::string(40, 'a') + "...", "dec, be, le, bin, oct, float"}},
      {"LongOptionName", {"--print", kLongOption}, kWrong, {}, {}, kUnknownOption,
       {kFortyAccents + "..."}},
      {"WordOfFortyCharactersWhole", {"--print", "--style", kFortyAccents}, kWrong, {}, {},
       kNotAChoice, {"style", kFortyAccents, "plain, 0x, bytes, c, escaped"}},
      // The width, and what its forms take of it and of the style.
      {"Width", {"--print", "--width", "16", "1"}, kPrint, {"1"}, Shaped(16, kFieldForms)},
      {"WidthAfterEquals", {"--print", "--width=8"}, kPrint, {}, Shaped(8, kFieldForms)},
      {"WidthOfAnotherSize", {"--print", "--width=24"}, kWrong, {}, {}, kNotAChoice,
       {"width", "24", "8, 16, 32, 64"}},
      {"WidthWithoutPrint", {"--width", "32"}, kWrong, {}, {}, kOnlyWithPrint, {"width"}},
      {"NewFormsInTheOrderGiven", {"--print", "--only", "float", "--only", "bin", "--only", "oct"},
       kPrint, {}, Shaped(64, {PrintedForm::Float, PrintedForm::Binary, PrintedForm::Octal})},
      {"FloatAtWidth8", {"--print", "--width", "8", "--only", "float"}, kWrong, {}, {},
       kNoFloatAtWidth8},
      {"FromFloatAtWidth8", {"--print", "--from", "float", "--width", "8"}, kWrong, {}, {},
       kNoFloatAtWidth8},
      {"BinaryInBytes", {"--print", "--only", "bin", "--style", "bytes"}, kPrint, {},
       Shaped(64, {PrintedForm::Binary}, HexStyle::Bytes)},
      {"BinaryEscaped", {"--print", "--only", "bin", "--style", "escaped"}, kWrong, {}, {},
       kStyleNotForForm, {"escaped", "bin", "plain, bytes"}},
      {"FloatAsCArray", {"--print", "--style", "c", "--only", "float"}, kWrong, {}, {},
       kStyleNotForForm, {"c", "float", "plain"}},
      {"OctalInBytesBesideHexadecimal", {"--print", "--style", "bytes", "--only", "be", "--only", "oct"},
       kWrong, {}, {}, kStyleNotForForm, {"bytes", "oct", "plain"}},
      // Decimal is written alike in every style, so every style is taken beside it.
      {"PrefixedBesideDecimal", {"--print", "--style", "0x", "--only", "dec"}, kPrint, {},
       Shaped(64, {PrintedForm::Decimal}, HexStyle::Prefixed)},
  };
}

class ReadCommandTest : public testing::TestWithParam<CommandCase> {};

TEST_P(ReadCommandTest, TellsWhatIsAskedFor) {
  const CommandCase& c = GetParam();
  const Command command = ReadCommand(c.arguments);
  EXPECT_EQ(command.kind, c.kind);
  EXPECT_EQ(command.values, c.values);
  EXPECT_STREQ(command.message, c.message);
  EXPECT_EQ(command.arguments, c.messageArguments);
  if (c.kind != kPrint) return;
  EXPECT_EQ(command.settings.from, c.settings.from);
  EXPECT_EQ(command.settings.unsignedDecimal, c.settings.unsignedDecimal);
  EXPECT_EQ(command.settings.forms, c.settings.forms);
  EXPECT_EQ(command.settings.style, c.settings.style);
  EXPECT_EQ(command.settings.json, c.settings.json);
  EXPECT_EQ(command.settings.width, c.settings.width);
}

// The names become part of the test names, so GoogleTest needs them unique and made of letters,
// digits or underscores. The argument views point into string literals and so stay valid after the
// vector from CommandCases is gone.
INSTANTIATE_TEST_SUITE_P(CommandLines, ReadCommandTest, testing::ValuesIn(CommandCases()),
                         [](const testing::TestParamInfo<CommandCase>& info) { return info.param.name; });

}  // namespace
}  // namespace byteloom
