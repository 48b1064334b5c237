// The examples of hexadecimal that docs/command-line.md gives, read or rejected
// as its two tables say: the tables are read from the document itself, so an
// example that the reader reads otherwise fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "printed_forms.h"

namespace byteloom {
namespace {

// A row of a Markdown table: its cells, trimmed.
std::vector<std::string> Cells(const std::string& row) {
  std::vector<std::string> cells;
  std::size_t at = 1;
  for (std::size_t bar; (bar = row.find(" |", at)) != std::string::npos; at = bar + 2) {
    std::string cell = row.substr(at, bar - at);
    cell.erase(0, cell.find_first_not_of(' '));
    cells.push_back(cell);
  }
  return cells;
}

// The rows under the table heading `heading`.
std::vector<std::vector<std::string>> TableRows(const std::string& heading) {
  std::ifstream file(BYTELOOM_COMMAND_LINE_DOCUMENT);
  EXPECT_TRUE(file) << BYTELOOM_COMMAND_LINE_DOCUMENT;
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  std::vector<std::vector<std::string>> rows;
  const auto found = std::ranges::find(lines, heading);
  EXPECT_NE(found, lines.end()) << "no table headed " << heading;
  if (found == lines.end()) return rows;
  for (auto row = found + 2; row != lines.end() && row->starts_with("| "); ++row) {
    rows.push_back(Cells(*row));
  }
  return rows;
}

// "`12⇥34`" -> "12\t34": the code span's text, with the document's mark for a tab.
std::string Written(const std::string& cell) {
  EXPECT_TRUE(cell.size() >= 2 && cell.starts_with('`') && cell.ends_with('`')) << cell;
  std::string text = cell.substr(1, cell.size() - 2);
  const std::string tab = "\u21E5";
  for (std::size_t at; (at = text.find(tab)) != std::string::npos;) {
    text.replace(at, tab.size(), "\t");
  }
  return text;
}

PrintSettings DecimalOf(FieldRole from) {
  PrintSettings settings;
  settings.from = from;
  settings.forms = {FieldRole::Decimal};
  return settings;
}

constexpr FieldRole kByteOrders[] = {FieldRole::HexBigEndian, FieldRole::HexLittleEndian};

TEST(HexExamplesTest, ReadAsTheDocumentSays) {
  const auto rows = TableRows("| Written | `--from be` reads | `--from le` reads |");
  EXPECT_GE(rows.size(), 1u);
  for (const std::vector<std::string>& row : rows) {
    ASSERT_EQ(row.size(), 3u) << row.front();
    for (std::size_t order = 0; order < 2; ++order) {
      const PrintedForms printed = PrintForms(Written(row[0]), DecimalOf(kByteOrders[order]));
      EXPECT_EQ(printed.output, row[order + 1] + "\n") << row[0] << (order == 0 ? " be" : " le");
    }
  }
}

TEST(HexExamplesTest, RejectedForTheReasonTheDocumentGives) {
  const auto rows = TableRows("| Written | Rejected, because |");
  EXPECT_GE(rows.size(), 1u);
  for (const std::vector<std::string>& row : rows) {
    ASSERT_EQ(row.size(), 2u) << row.front();
    for (const FieldRole order : kByteOrders) {
      const PrintedForms printed = PrintForms(Written(row[0]), DecimalOf(order));
      ASSERT_TRUE(printed.rejection.has_value()) << row[0] << " was read: " << printed.output;
      EXPECT_TRUE(EnglishMessage(*printed.rejection).ends_with("hexadecimal: " + row[1]))
          << EnglishMessage(*printed.rejection);
    }
  }
}

}  // namespace
}  // namespace byteloom
