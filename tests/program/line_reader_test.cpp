// Lines from standard input: their ends, a last line without one, lines
// across the reader's buffer, lines beyond the limit, a failed read.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "line_reader.h"

namespace byteloom {
namespace {

struct ReadLine {
  std::string text;
  bool tooLong = false;
  bool operator==(const ReadLine&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const ReadLine& line) {
    return out << line.text.size() << " bytes" << (line.tooLong ? ", too long" : "");
  }
};

struct LinesCase {
  std::string name;
  std::string input;
  std::size_t longestLine;
  std::vector<ReadLine> lines;
  friend void PrintTo(const LinesCase& c, std::ostream* out) { *out << c.name; }
};

constexpr std::size_t kRoomy = 1 << 20;
// Longer than the reader's buffer, so that a line is carried from one read to the next.
const std::string kPastTheBuffer(100000, '5');

std::vector<LinesCase> LinesCases() {
  return {
      {"Nothing", "", kRoomy, {}},
      {"OneLine", "12\n", kRoomy, {{"12"}}},
      {"LastLineWithoutItsEnd", "1\n2", kRoomy, {{"1"}, {"2"}}},
      {"CarriageReturnsBeforeLineEnds", "1\r\n2\r\n3\r", kRoomy, {{"1"}, {"2"}, {"3"}}},
      {"EmptyLinesKept", "\n\n3\n\n", kRoomy, {{""}, {""}, {"3"}, {""}}},
      {"BytesAsTheyCome", std::string("\xFF\0\xFE\n", 4), kRoomy, {{std::string("\xFF\0\xFE", 3)}}},
      {"LineAcrossTheBuffer", kPastTheBuffer + "\nx", kRoomy, {{kPastTheBuffer}, {"x"}}},
      {"LineBeyondTheLimit", "123456\n7\n", 4, {{"1234", true}, {"7"}}},
      {"LastLineBeyondTheLimit", "12345", 4, {{"1234", true}}},
      {"LineAtTheLimit", "1234\n", 4, {{"1234"}}},
      // A "\r\n" end counts toward no limit, in the buffer or carried across it.
      {"CarriageReturnAfterALineAtTheLimit", "1234\r\n5\r\n", 4, {{"1234"}, {"5"}}},
      {"CarriageReturnAfterALineAtTheLimitAcrossTheBuffer", kPastTheBuffer + "\r\n",
       kPastTheBuffer.size(), {{kPastTheBuffer}}},
      {"LastLineAtTheLimitWithACarriageReturn", kPastTheBuffer + "\r", kPastTheBuffer.size(),
       {{kPastTheBuffer}}},
      {"LineOneBeyondTheLimitAcrossTheBuffer", kPastTheBuffer + "5\n", kPastTheBuffer.size(),
       {{kPastTheBuffer, true}}},
      {"LongLineAcrossTheBuffer", kPastTheBuffer + "\n8", 70000,
       {{kPastTheBuffer.substr(0, 70000), true}, {"8"}}},
  };
}

class LineReaderTest : public testing::TestWithParam<LinesCase> {};

TEST_P(LineReaderTest, GivesEachLine) {
  const LinesCase& c = GetParam();
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::tmpfile(), &std::fclose);
  ASSERT_NE(file, nullptr);
  ASSERT_EQ(std::fwrite(c.input.data(), 1, c.input.size(), file.get()), c.input.size());
  ASSERT_EQ(std::fflush(file.get()), 0);
  ASSERT_EQ(lseek(fileno(file.get()), 0, SEEK_SET), 0);

  int waits = 0;
  LineReader reader(fileno(file.get()), c.longestLine, [&] { ++waits; });
  std::vector<ReadLine> lines;
  while (const auto line = reader.Next()) lines.push_back({std::string(line->text), line->tooLong});
  EXPECT_EQ(lines, c.lines);
  EXPECT_EQ(reader.ReadError(), 0);
  // At least the read that meets the end; a read for every buffer filled.
  EXPECT_GE(waits, 1 + static_cast<int>(c.input.size() / (64 * 1024)));
}

INSTANTIATE_TEST_SUITE_P(Inputs, LineReaderTest, testing::ValuesIn(LinesCases()),
                         [](const testing::TestParamInfo<LinesCase>& info) { return info.param.name; });

TEST(LineReaderFailureTest, AFailedReadEndsTheLinesAndTellsWhy) {
  // A folder opens for reading, but a read from it fails.
  const int folder = open("/", O_RDONLY | O_CLOEXEC);
  ASSERT_GE(folder, 0);
  LineReader reader(folder, kRoomy, [] {});
  EXPECT_FALSE(reader.Next().has_value());
  EXPECT_EQ(reader.ReadError(), EISDIR);
  close(folder);
}

}  // namespace
}  // namespace byteloom
