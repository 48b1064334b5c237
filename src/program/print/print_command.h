// What the command line asks for, read before any window, display or toolkit
// is needed: the window, --help, --version, or --print with its values and
// options. Plain C++, so the tests read command lines without Qt.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "command_options.h"
#include "printed_forms.h"

namespace byteloom {

struct Command {
  CommandKind kind = CommandKind::Window;
  PrintSettings settings = {};
  // --print's values in the order given; "-" reads standard input.
  std::vector<std::string> values = {};
  // For a wrong command line: what is wrong, with %1, %2... for `arguments`.
  const char* message = nullptr;
  std::vector<std::string> arguments = {};
};

// The value that stands for standard input's lines.
inline constexpr std::string_view kStandardInput = "-";

// Reads the arguments after the program's name. Options are written with one
// dash or two (-print, --print), a value after "=" or as the next argument.
// Beside --print, every word that is no option is a value to print; a word
// starting with a dash is a value when a digit, "$", "x", "X", "+" or a space
// follows the dash (a negative number), or when it is "-" alone, and after
// "--" every word is one. Without --print the window opens, and the toolkit's own options
// (-platform NAME, -style NAME...) are let through for it.
Command ReadCommand(std::span<const std::string_view> arguments);

inline constexpr const char* kUnknownOption =
    QT_TRANSLATE_NOOP("CommandLine", "Unknown option '%1'.");
inline constexpr const char* kMissingValue =
    QT_TRANSLATE_NOOP("CommandLine", "Missing value after '%1'.");
inline constexpr const char* kUnexpectedValue =
    QT_TRANSLATE_NOOP("CommandLine", "Unexpected value after '%1'.");
inline constexpr const char* kStrayWord =
    QT_TRANSLATE_NOOP("CommandLine", "unexpected argument '%1'");
// %1 is the option, %2 the value given, %3 the values it takes.
inline constexpr const char* kNotAChoice =
    QT_TRANSLATE_NOOP("CommandLine", "--%1 takes %3, not '%2'");
// %1 is the style, %2 the form, %3 the styles it takes.
inline constexpr const char* kStyleNotForForm =
    QT_TRANSLATE_NOOP("CommandLine", "--style %1 does not apply to %2, which takes %3");
inline constexpr const char* kNoFloatAtWidth8 = QT_TRANSLATE_NOOP(
    "CommandLine", "an 8-bit value has no floating-point form: float takes --width 16, 32 or 64");
inline constexpr const char* kOnlyWithPrint =
    QT_TRANSLATE_NOOP("CommandLine", "--%1 shapes what --print prints: give --print too");

}  // namespace byteloom
