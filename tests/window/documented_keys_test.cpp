// The manual page and the README are written by hand, but the keys they name
// are the keyboard table's: each document names every key of the table, in
// the table's order and at its place, and no other.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "layout/keyboard_table.h"

namespace byteloom {
namespace {

using layout::KeyPlace;

struct Entry {
  KeyPlace place;
  std::string keys;
};

std::string Read(const std::string& relativePath) {
  std::ifstream file(std::string(BYTELOOM_SOURCE_DIR) + "/" + relativePath);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// `.B F1` or `.BR Alt+5 ", " Alt+6`: the words of a roff font request, quotes
// taken off, joined as they print.
std::string RoffWords(const std::string& request) {
  std::string printed;
  bool quoted = false;
  for (char c : request.substr(request.find(' ') + 1)) {
    if (c == '"') {
      quoted = !quoted;
    } else if (c != ' ' || quoted) {
      printed += c;
    }
  }
  return printed;
}

// The manual's Keys section: a place's heading, then an entry a key, each
// entry's key on the line after its .TP.
struct ManualKeys {
  std::vector<Entry> entries;
  std::string section;
};
ManualKeys ReadManual(const std::string& text) {
  ManualKeys keys;
  bool inSection = false;
  bool keyLineNext = false;
  KeyPlace place = KeyPlace::HexadecimalField;
  for (const std::string& line : Lines(text)) {
    if (line.rfind(".SS Keys", 0) == 0) {
      inSection = true;
      continue;
    }
    if (!inSection) continue;
    if (line.rfind(".SH", 0) == 0 || line.rfind(".SS", 0) == 0) break;
    keys.section += line + "\n";
    if (line == "In a hexadecimal field:") place = KeyPlace::HexadecimalField;
    if (line == "In any field:") place = KeyPlace::AnyField;
    if (keyLineNext) keys.entries.push_back({place, RoffWords(line)});
    keyLineNext = line == ".TP";
  }
  return keys;
}

std::string Cell(const std::string& row, std::size_t column) {
  std::size_t start = 0;
  for (std::size_t i = 0; i <= column; ++i) start = row.find('|', start) + 1;
  const std::size_t end = row.find('|', start);
  std::string cell = row.substr(start, end - start);
  cell.erase(0, cell.find_first_not_of(' '));
  cell.erase(cell.find_last_not_of(' ') + 1);
  return cell;
}

// The README's key table: | Key | Where | Does |, a row an entry.
std::vector<Entry> ReadReadme(const std::string& text, std::string& fault) {
  std::vector<Entry> entries;
  bool inTable = false;
  for (const std::string& line : Lines(text)) {
    if (line == "| Key | Where | Does |") {
      inTable = true;
      continue;
    }
    if (!inTable || line.rfind("|---", 0) == 0) continue;
    if (line.rfind('|', 0) != 0) break;
    const std::string where = Cell(line, 1);
    if (where != "a hexadecimal field" && where != "any field") {
      fault += "unknown place \"" + where + "\"; ";
    }
    if (Cell(line, 2).empty()) fault += Cell(line, 0) + " does nothing; ";
    entries.push_back({where == "any field" ? KeyPlace::AnyField : KeyPlace::HexadecimalField,
                       Cell(line, 0)});
  }
  return entries;
}

// A place's keys as one list, whichever entries hold them.
std::string KeysAt(const std::vector<Entry>& entries, KeyPlace place) {
  std::string keys;
  for (const Entry& entry : entries) {
    if (entry.place != place) continue;
    keys += (keys.empty() ? "" : ", ") + entry.keys;
  }
  return keys;
}

std::vector<Entry> TableEntries(bool listedByCommandLineOnly) {
  std::vector<Entry> entries;
  for (const layout::KeyCommand& command : layout::kKeyCommands) {
    if (command.named.empty()) continue;
    if (listedByCommandLineOnly && command.commandLineHelp.empty()) continue;
    entries.push_back({command.place, std::string(command.named)});
  }
  return entries;
}

std::string Differences(const std::vector<Entry>& found, const std::vector<Entry>& expected) {
  std::string differences;
  for (const KeyPlace place : {KeyPlace::HexadecimalField, KeyPlace::AnyField}) {
    const std::string foundKeys = KeysAt(found, place);
    const std::string expectedKeys = KeysAt(expected, place);
    if (foundKeys != expectedKeys) {
      differences += "names \"" + foundKeys + "\" where the table has \"" + expectedKeys + "\"; ";
    }
  }
  return differences;
}

// The manual page has an entry for each key that --help lists, and names the
// others in the text of the entries.
std::string ManualDifferences(const std::string& text) {
  const ManualKeys manual = ReadManual(text);
  std::string differences = Differences(manual.entries, TableEntries(true));
  for (const layout::KeyCommand& command : layout::kKeyCommands) {
    if (command.named.empty() || !command.commandLineHelp.empty()) continue;
    if (manual.section.find(command.named) == std::string::npos) {
      differences += std::string(command.named) + " is not named; ";
    }
  }
  return differences;
}

// The README's key table has every named key, a row holding one or more.
std::string ReadmeDifferences(const std::string& text) {
  std::string differences;
  const std::vector<Entry> entries = ReadReadme(text, differences);
  return differences + Differences(entries, TableEntries(false));
}

struct Document {
  const char* name;
  const char* path;
  std::string (*differences)(const std::string& text);
};

const Document kManual{"ManualPage", "data/byteloom.1", &ManualDifferences};
const Document kReadme{"Readme", "README.md", &ReadmeDifferences};

class DocumentedKeys : public ::testing::TestWithParam<Document> {};

TEST_P(DocumentedKeys, NameTheTablesKeys) {
  const Document& document = GetParam();
  const std::string text = Read(document.path);
  ASSERT_FALSE(text.empty()) << document.path;
  EXPECT_EQ(document.differences(text), "") << document.path;
}

INSTANTIATE_TEST_SUITE_P(Documents, DocumentedKeys, ::testing::Values(kManual, kReadme),
                         [](const auto& info) { return std::string(info.param.name); });

// A document changed by hand so that it no longer agrees with the table.
struct Edit {
  const char* name;
  Document document;
  const char* written;
  const char* changedTo;
};

class EditedDocument : public ::testing::TestWithParam<Edit> {};

TEST_P(EditedDocument, DisagreesWithTheTable) {
  const Edit& edit = GetParam();
  std::string text = Read(edit.document.path);
  const std::size_t at = text.find(edit.written);
  ASSERT_NE(at, std::string::npos) << edit.written;
  text.replace(at, std::string(edit.written).size(), edit.changedTo);
  EXPECT_NE(edit.document.differences(text), "");
}

INSTANTIATE_TEST_SUITE_P(
    Edits, EditedDocument,
    ::testing::Values(
        Edit{"ManualWithoutAlt5", kManual, ".TP\n.BR Alt+5 \", \" Alt+6\n", ""},
        Edit{"ManualWithAnotherKey", kManual, ".TP\n.B F1\n", ".TP\n.B Ctrl+C\ncopy;\n.TP\n.B F1\n"},
        Edit{"ManualWithAltPInAHexadecimalField", kManual, ".PP\nIn any field:\n.TP\n.B Alt+P\n",
             ".TP\n.B Alt+P\n.PP\nIn any field:\n"},
        Edit{"ManualWithoutCtrlInsert", kManual, "Ctrl+Insert copies", "It copies"},
        Edit{"ReadmeWithAnotherKey", kReadme, "| F1 |", "| Ctrl+C | any field | copies |\n| F1 |"},
        Edit{"ReadmeWithoutCtrlInsert", kReadme, "| Shift+Insert, Ctrl+Insert |",
             "| Shift+Insert |"},
        Edit{"ReadmeWithAltPInAHexadecimalField", kReadme, "| Alt+P | any field |",
             "| Alt+P | a hexadecimal field |"},
        Edit{"ReadmeNamingAKeyOtherwise", kReadme, "| Alt+1 to Alt+4 |", "| Alt+4 to Alt+1 |"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace byteloom
