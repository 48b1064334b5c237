// `byteloom --print -`'s run over standard input: however the bulk path takes
// a line, it writes what PrintForms writes for it, and tells of each rejected
// line by its number, after the lines before it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "field_roles.h"
#include "print_values.h"

namespace byteloom {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

File FileHolding(const std::string& bytes) {
  File file(std::tmpfile(), &std::fclose);
  if (file == nullptr) return file;
  std::fwrite(bytes.data(), 1, bytes.size(), file.get());
  std::fflush(file.get());
  lseek(fileno(file.get()), 0, SEEK_SET);
  return file;
}

std::string Contents(std::FILE* file) {
  std::string bytes;
  lseek(fileno(file), 0, SEEK_SET);
  char chunk[4096];
  ssize_t count = 0;
  while ((count = read(fileno(file), chunk, sizeof chunk)) > 0) bytes.append(chunk, chunk + count);
  return bytes;
}

// Lines of every shape the bulk path tells apart: the short digits it reads
// itself, the edges of that shape, what only the field's reading takes, and
// what it rejects.
const std::vector<std::string> kLines = {
    "0", "-0", "255", "-1", "007", "123456789012345678", "-123456789012345678",
    "1234567890123456789", "-9223372036854775808", "9223372036854775807",
    "9223372036854775808", "18446744073709551615", "18446744073709551616", " 5", "+5",
    "$FF", "-x10", "FF", "DE AD BE EF", "{0x12, 0x34}", "-", "5 ", "12a",
    std::string("12\0" "34", 5), "1\xFF", "4\r", "", "  \t",
};

std::string Input() {
  std::string input;
  for (const std::string& line : kLines) input += line + '\n';
  return input;
}

struct RunCase {
  std::string name;
  PrintSettings settings;
  friend void PrintTo(const RunCase& c, std::ostream* out) { *out << c.name; }
};

PrintSettings With(PrintSettings settings, std::vector<PrintedForm> forms, HexStyle style,
                   bool json) {
  settings.forms = forms;
  settings.style = style;
  settings.json = json;
  return settings;
}

class PrintValuesTest : public testing::TestWithParam<RunCase> {};

// What the run tells of a rejected line, and how much output was written by then.
struct Told {
  std::size_t lineNumber;
  std::string message;
  std::size_t writtenBefore;
  bool operator==(const Told&) const = default;
  friend void PrintTo(const Told& told, std::ostream* out) {
    *out << "line " << told.lineNumber << " after " << told.writtenBefore << " bytes: "
         << told.message;
  }
};

TEST_P(PrintValuesTest, WritesWhatEachLinePrintsAndTellsOfRejectedOnes) {
  const PrintSettings& settings = GetParam().settings;
  std::string expected;
  std::vector<Told> expectedTold;
  for (std::size_t number = 1; number <= kLines.size(); ++number) {
    std::string line = kLines[number - 1];
    if (line.ends_with('\r')) line.pop_back();
    if (line.find_first_not_of(" \t") == std::string::npos) continue;  // passed over
    const PrintedForms printed = PrintForms(line, settings);
    expected += printed.output;
    if (printed.rejection) {
      expectedTold.push_back({number, EnglishMessage(*printed.rejection), expected.size()});
    }
  }

  const File input = FileHolding(Input());
  const File output(std::tmpfile(), &std::fclose);
  ASSERT_NE(input, nullptr);
  ASSERT_NE(output, nullptr);
  const Command command{CommandKind::Print, settings, {std::string(kStandardInput)}};
  std::vector<Told> told;
  const PrintRun run = PrintValues(command, fileno(input.get()), output.get(),
                                   [&](std::size_t number, const Rejection& rejection) {
                                     told.push_back({number, EnglishMessage(rejection),
                                                     Contents(output.get()).size()});
                                   });
  EXPECT_EQ(Contents(output.get()), expected);
  EXPECT_EQ(told, expectedTold);
  EXPECT_TRUE(run.anyRejected);
  EXPECT_EQ(run.readError, 0);
  EXPECT_FALSE(run.writeFailed);
}

const PrintSettings kDecimal{};
const PrintSettings kUnsigned{FieldRole::Decimal, true};
const PrintSettings kBigEndian{FieldRole::HexBigEndian};

INSTANTIATE_TEST_SUITE_P(
    Settings, PrintValuesTest,
    testing::Values(RunCase{"ThreeForms", kDecimal},
                    RunCase{"OnlyBigEndian", With(kDecimal, {kBe}, HexStyle::Plain, false)},
                    RunCase{"FormsRepeated",
                            With(kDecimal, {kLe, kDec, kLe}, HexStyle::Plain, false)},
                    RunCase{"Unsigned", kUnsigned},
                    RunCase{"FromBigEndian", kBigEndian},
                    RunCase{"Styled", With(kDecimal, {kDec, kBe}, HexStyle::CArray, false)},
                    RunCase{"Json", With(kUnsigned, {kDec, kBe, kLe}, HexStyle::Plain, true)}),
    [](const testing::TestParamInfo<RunCase>& info) { return info.param.name; });

}  // namespace
}  // namespace byteloom
