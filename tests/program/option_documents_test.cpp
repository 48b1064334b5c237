// The manual page's option list and the README's option table name the
// options and choices of the command line's table, and no others.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "command_options.h"

namespace byteloom {
namespace {

struct DocumentedOption {
  std::vector<std::string> shortNames;
  std::vector<std::string> choices;
};
using DocumentedOptions = std::map<std::string, DocumentedOption>;

std::vector<std::string> Lines(const char* path) {
  std::ifstream file(path);
  EXPECT_TRUE(file) << path;
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// The options one tag or table cell names, and the choices it gives them:
// "-h, --help", "--from dec|be|le". The choices go to the long option.
void AddOptions(const std::string& named, DocumentedOptions& options) {
  static const std::regex optionWord(R"((^|[\s",`])(--?)([A-Za-z?][A-Za-z-]*))");
  std::string longName;
  std::vector<std::string> shortNames;
  for (auto word = std::sregex_iterator(named.begin(), named.end(), optionWord);
       word != std::sregex_iterator(); ++word) {
    if ((*word)[2] == "--") {
      longName = (*word)[3];
    } else {
      shortNames.push_back((*word)[3]);
    }
  }
  ASSERT_FALSE(longName.empty()) << "no option named in: " << named;
  DocumentedOption& option = options[longName];
  option.shortNames = shortNames;
  std::string rest = named.substr(named.find("--" + longName) + 2 + longName.size());
  rest.erase(0, rest.find_first_not_of(' '));
  if (rest.empty()) return;
  std::istringstream choices(rest);
  for (std::string choice; std::getline(choices, choice, '|');) option.choices.push_back(choice);
}

// The tags of the OPTIONS section's items (".TP" and the line after it), in
// roff: "\-" is a dash, "\fI" and "\fR" change the font.
DocumentedOptions ManualPageOptions() {
  const std::vector<std::string> lines = Lines(BYTELOOM_MANUAL_PAGE);
  DocumentedOptions options;
  bool inOptions = false;
  for (std::size_t at = 0; at + 1 < lines.size(); ++at) {
    if (lines[at].starts_with(".SH")) inOptions = lines[at] == ".SH OPTIONS";
    if (!inOptions || lines[at] != ".TP") continue;
    std::string tag = Replaced(lines[at + 1], "\\-", "-");
    tag = Replaced(Replaced(Replaced(tag, "\\fI", ""), "\\fR", ""), "\"", "");
    AddOptions(tag, options);
  }
  return options;
}

// The first cells of the table under "| Option | Does | Example |", in
// Markdown: "\|" is a bar inside the cell.
DocumentedOptions ReadmeOptions() {
  const std::vector<std::string> lines = Lines(BYTELOOM_README);
  DocumentedOptions options;
  const auto heading = std::ranges::find(lines, "| Option | Does | Example |");
  EXPECT_NE(heading, lines.end()) << "the README's option table";
  if (heading == lines.end()) return options;
  for (auto row = heading + 2; row != lines.end() && row->starts_with("| `"); ++row) {
    const std::string cell = row->substr(3, row->find("` |") - 3);
    AddOptions(Replaced(cell, "\\|", "|"), options);
  }
  return options;
}

// The table's options that a document lists, as it would list them.
DocumentedOptions TableOptions(bool onlyPrintShaping) {
  DocumentedOptions options;
  for (const CommandOption& option : kCommandOptions) {
    if (onlyPrintShaping && !option.needsPrint) continue;
    DocumentedOption& documented = options[std::string(option.name)];
    for (const OptionChoice& choice : option.choices) documented.choices.emplace_back(choice.name);
  }
  return options;
}

struct DocumentCase {
  std::string name;
  DocumentedOptions (*read)();
  bool onlyPrintShaping;  // the README's table lists only what shapes --print's output
  friend void PrintTo(const DocumentCase& c, std::ostream* out) { *out << c.name; }
};

class OptionDocumentsTest : public testing::TestWithParam<DocumentCase> {};

TEST_P(OptionDocumentsTest, NameTheTablesOptionsAndChoices) {
  const DocumentCase& c = GetParam();
  const DocumentedOptions documented = c.read();
  const DocumentedOptions expected = TableOptions(c.onlyPrintShaping);
  std::vector<std::string> documentedNames;
  std::vector<std::string> expectedNames;
  for (const auto& [name, option] : documented) documentedNames.push_back(name);
  for (const auto& [name, option] : expected) expectedNames.push_back(name);
  ASSERT_EQ(documentedNames, expectedNames);
  for (const auto& [name, option] : documented) {
    EXPECT_EQ(option.choices, expected.at(name).choices) << "the choices of --" << name;
    const CommandOption* row = FindCommandOption(name);
    for (const std::string& shortName : option.shortNames) {
      EXPECT_NE(std::ranges::find(row->shortNames, shortName), row->shortNames.end())
          << "-" << shortName << " beside --" << name;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Documents, OptionDocumentsTest,
                         testing::Values(DocumentCase{"ManualPage", &ManualPageOptions, false},
                                         DocumentCase{"Readme", &ReadmeOptions, true}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace byteloom
