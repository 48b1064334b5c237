// The command line's options, one row each: the reader dispatches on this
// table, --help lists its options from it and the bash completion is written
// from it at build. Adding an option is a row here, its case in the reader
// (print_command.cpp) and its tests.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "printed_forms.h"

namespace byteloom {

// What a command line asks for.
enum class CommandKind { Window, Help, HelpAll, Version, Print, Wrong };

// Names the reader's handler of each option.
enum class OptionId { Print, From, Unsigned, Width, Only, Style, Json, Help, HelpAll, Version };

// What an option takes after it.
enum class OptionValue {
  None,        // nothing: "--json=yes" is wrong
  AfterEquals, // a value only after "=" (--print=VALUE); the next word stays a word of its own
  Choice,      // one of its choices, after "=" or as the next word
};

struct OptionChoice {
  std::string_view name;
  int value;  // the PrintedForm, HexStyle or width it stands for
};

struct CommandOption {
  OptionId id;
  std::string_view name;                        // written --NAME or -NAME
  std::span<const std::string_view> shortNames; // also taken for it: -h, -?
  OptionValue value;
  std::span<const OptionChoice> choices;
  // Help, HelpAll and Version are answered alone, wherever they stand; Print
  // options are read in turn.
  CommandKind asks;
  // Shapes what --print prints, and is wrong without it (unless the toolkit
  // takes an option of that name for the window).
  bool needsPrint;
  // The line --help shows; null where Qt's parser adds the option with its own line.
  const char* help;
};

inline constexpr std::array kFormChoices{OptionChoice{"dec", PrintedForm::Decimal},
                                         OptionChoice{"be", PrintedForm::HexBigEndian},
                                         OptionChoice{"le", PrintedForm::HexLittleEndian},
                                         OptionChoice{"bin", PrintedForm::Binary},
                                         OptionChoice{"oct", PrintedForm::Octal},
                                         OptionChoice{"float", PrintedForm::Float}};
inline constexpr std::array kWidthChoices{OptionChoice{"8", 8}, OptionChoice{"16", 16},
                                          OptionChoice{"32", 32}, OptionChoice{"64", 64}};
inline constexpr std::array kStyleChoices{
    OptionChoice{"plain", static_cast<int>(HexStyle::Plain)},
    OptionChoice{"0x", static_cast<int>(HexStyle::Prefixed)},
    OptionChoice{"bytes", static_cast<int>(HexStyle::Bytes)},
    OptionChoice{"c", static_cast<int>(HexStyle::CArray)},
    OptionChoice{"escaped", static_cast<int>(HexStyle::Escaped)}};
inline constexpr std::array<std::string_view, 2> kHelpShortNames{"h", "?"};
inline constexpr std::array<std::string_view, 1> kVersionShortNames{"v"};

// In the order the completion offers them; --help lists the ones with a line
// after Qt's own.
inline constexpr std::array kCommandOptions{
    CommandOption{
        OptionId::Print, "print", {}, OptionValue::AfterEquals, {}, CommandKind::Print, false,
        QT_TRANSLATE_NOOP("CommandLine",
                          "Print each value's decimal, big-endian and little-endian hexadecimal "
                          "forms, one a line, and open no window. The values follow the option "
                          "(or --print=VALUE); \"-\", or no value with a pipe or file as standard "
                          "input, reads one value a line from standard input. Values are read as "
                          "the decimal field reads them: spaces, a sign, a $ or 0x prefix for "
                          "hexadecimal. Put -- before a value that starts with a dash and a "
                          "letter.")},
    CommandOption{
        OptionId::From, "from", {}, OptionValue::Choice, kFormChoices, CommandKind::Print, true,
        QT_TRANSLATE_NOOP("CommandLine",
                          "Read the values in decimal (dec, the default), big-endian (be) or "
                          "little-endian (le) hexadecimal. Hexadecimal may come with a 0x or $ "
                          "prefix or an h suffix, as bytes parted by spaces, colons, commas, dashes "
                          "or underscores (up to 8), as \\x escapes or as a C array {0x34, 0x12}. "
                          "Binary (bin) and octal (oct) are the whole pattern's digits, fewer "
                          "widened with zeros in front. A floating-point value (float: binary16, "
                          "binary32 or binary64 at --width 16, 32 or 64) is a decimal or C99 "
                          "hexadecimal number (0.1, 0x1.8p1), inf, -inf, nan or nan(0x...), "
                          "rounded to the nearest.")},
    CommandOption{OptionId::Unsigned, "unsigned", {}, OptionValue::None, {}, CommandKind::Print,
                  true,
                  QT_TRANSLATE_NOOP("CommandLine",
                                    "Read and print decimal as unsigned, from 0 to "
                                    "18446744073709551615.")},
    CommandOption{
        OptionId::Width, "width", {}, OptionValue::Choice, kWidthChoices, CommandKind::Print, true,
        QT_TRANSLATE_NOOP("CommandLine",
                          "Read and print values of 8, 16, 32 or 64 bits (the default): decimal "
                          "within the width's range, hexadecimal of 2, 4, 8 or 16 digits, its "
                          "bytes reversed within the width for little-endian.")},
    CommandOption{OptionId::Only, "only", {}, OptionValue::Choice, kFormChoices,
                  CommandKind::Print, true,
                  QT_TRANSLATE_NOOP("CommandLine",
                                    "Print only this form; repeat it for more, printed in "
                                    "the order given. bin and oct write the width's whole "
                                    "pattern; float writes the shortest decimal that reads "
                                    "back to the same bits, a NaN as nan(0x...) with its "
                                    "payload.")},
    CommandOption{
        OptionId::Style, "style", {}, OptionValue::Choice, kStyleChoices, CommandKind::Print, true,
        QT_TRANSLATE_NOOP("CommandLine",
                          "Write hexadecimal as plain digits (the default), with a 0x prefix, as "
                          "bytes parted by spaces, as a C array or as \\x escapes. Binary takes "
                          "plain or bytes (its bits grouped by bytes); octal and float take plain "
                          "alone.")},
    CommandOption{OptionId::Json, "json", {}, OptionValue::None, {}, CommandKind::Print, true,
                  QT_TRANSLATE_NOOP("CommandLine",
                                    "Print one JSON object a value: \"input\" and the forms "
                                    "as strings, or \"error\" for a rejected value.")},
    CommandOption{OptionId::Help, "help", kHelpShortNames, OptionValue::None, {},
                  CommandKind::Help, false, nullptr},
    CommandOption{OptionId::HelpAll, "help-all", {}, OptionValue::None, {}, CommandKind::HelpAll,
                  false, nullptr},
    CommandOption{OptionId::Version, "version", kVersionShortNames, OptionValue::None, {},
                  CommandKind::Version, false, nullptr}};

// The option of this name or short name, or null.
const CommandOption* FindCommandOption(std::string_view name);

// "dec|be|le": the option's value as --help and the manual page write it; empty
// for an option that takes no choice.
std::string ValueName(const CommandOption& option);

// "dec, be, le": the choices as a wrong one is told.
std::string ChoiceList(const CommandOption& option);

}  // namespace byteloom
