#include "help_text.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>

#include "command_options.h"
#include "message_text.h"
#include "option_columns.h"
#include "said.h"
#include "window_keys_lines.h"

namespace byteloom {
namespace {

// The project's description, marked for translation here; the build keeps the two equal.
constexpr const char* kDescription = QT_TRANSLATE_NOOP(
    "CommandLine", "Signed 64-bit integers in decimal, big-endian and little-endian hexadecimal");
static_assert(std::string_view(kDescription) == BYTELOOM_DESCRIPTION);

// The help's own words, which the toolkit's parser once wrote, in the words
// and translations it had. Marked among the texts the command line alone
// says (CommandLineOnly), which the window's built-in face leaves out.
constexpr const char* kUsage = QT_TRANSLATE_NOOP("CommandLineOnly", "Usage: %1");
//: Stands for the options in the usage line, after the program's name.
constexpr const char* kOptionsInUsage = QT_TRANSLATE_NOOP("CommandLineOnly", "[options]");
constexpr const char* kOptionsHeading = QT_TRANSLATE_NOOP("CommandLineOnly", "Options:");
constexpr const char* kHelpLine =
    QT_TRANSLATE_NOOP("CommandLineOnly", "Displays help on commandline options.");
constexpr const char* kHelpAllLine =
    QT_TRANSLATE_NOOP("CommandLineOnly", "Displays help including Qt specific options.");
constexpr const char* kVersionLine =
    QT_TRANSLATE_NOOP("CommandLineOnly", "Displays version information.");

// TOOLKIT-MIMIC(measured on Qt 6.4): the one option a core application of
// the toolkit adds to --help-all, untranslated there.
constexpr std::string_view kToolkitOptionNames = "--qmljsdebugger <value>";
constexpr std::string_view kToolkitOptionLine =
    "Activates the QML/JS debugger with a specified port. The value must be of format "
    "port:1234[,block]. \"block\" makes the application wait for a connection.";

struct Entry {
  std::string names;
  std::string_view description;
};

// "-h, --help", "--from <dec|be|le>": the short names that are letters (-? is
// taken but not listed), then the name, then the value the option takes.
std::string NamesOf(const CommandOption& option) {
  std::string names;
  for (const std::string_view shortName : option.shortNames) {
    if (shortName.size() == 1 && std::isalpha(static_cast<unsigned char>(shortName[0]))) {
      names.append("-").append(shortName).append(", ");
    }
  }
  names.append("--").append(option.name);
  if (const std::string value = ValueName(option); !value.empty()) {
    names.append(" <").append(value).append(">");
  }
  return names;
}

// The help's own options first, then the table's, in its order.
std::vector<Entry> Entries(bool withToolkitOptions, const MessageLanguage* language) {
  std::vector<Entry> entries;
  for (const OptionId own : {OptionId::Help, OptionId::HelpAll, OptionId::Version}) {
    const auto option = std::ranges::find(kCommandOptions, own, &CommandOption::id);
    const char* line = own == OptionId::Help      ? kHelpLine
                       : own == OptionId::HelpAll ? kHelpAllLine
                                                  : kVersionLine;
    entries.push_back({NamesOf(*option), Translated(line, language)});
  }
  for (const CommandOption& option : kCommandOptions) {
    if (option.help != nullptr) {
      entries.push_back({NamesOf(option), Translated(option.help, language)});
    }
  }
  if (withToolkitOptions) entries.push_back({std::string(kToolkitOptionNames), kToolkitOptionLine});
  return entries;
}

}  // namespace

std::string WindowKeysHelp(const MessageLanguage* language) {
  std::string block;
  for (const WindowKeysLine& line : kWindowKeysLines) {
    if (!block.empty()) block += '\n';
    const std::string_view text = Translated(line.text, language);
    block += line.heading.empty()
                 ? std::string(text)
                 : Substituted(text, {std::string(Translated(line.heading, language))});
  }
  return block;
}

std::string HelpText(std::string_view calledAs, bool withToolkitOptions,
                     const MessageLanguage* language) {
  const std::string usage =
      std::string(calledAs) + ' ' + std::string(Translated(kOptionsInUsage, language));
  std::string text = Substituted(Translated(kUsage, language), {usage}) + '\n';
  text.append(Translated(kDescription, language)).append("\n\n");
  text.append(WindowKeysHelp(language)).append("\n\n");
  text.append(Translated(kOptionsHeading, language)).append("\n");
  const std::vector<Entry> entries = Entries(withToolkitOptions, language);
  std::size_t longest = 0;
  for (const Entry& entry : entries) longest = std::max(longest, entry.names.size());
  // The names' column: one wider than the longest names, at most 50.
  const std::size_t namesWidth = std::min<std::size_t>(50, longest + 1);
  for (const Entry& entry : entries) text += OptionEntry(entry.names, namesWidth, entry.description);
  return text;
}

std::string VersionText() { return BYTELOOM_COMMAND " " BYTELOOM_VERSION "\n"; }

}  // namespace byteloom
