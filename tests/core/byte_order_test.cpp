// Reversing the eight bytes of a value.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "conversion.h"

namespace byteloom {
namespace {

struct ByteOrderCase {
  std::string name;
  std::uint64_t pattern;
  std::uint64_t reversed;
  // Keeps the case names that a failure prints short.
  friend void PrintTo(const ByteOrderCase& c, std::ostream* out) { *out << c.name; }
};

class ReverseByteOrderTest : public ::testing::TestWithParam<ByteOrderCase> {};

TEST_P(ReverseByteOrderTest, ReversesBytesNotDigits) {
  // The table is unsigned because 0x8000000000000000 does not fit a signed literal; the cast keeps
  // the bits.
  const auto value = static_cast<std::int64_t>(GetParam().pattern);
  const auto reversed = static_cast<std::int64_t>(GetParam().reversed);
  EXPECT_EQ(ReverseByteOrder(value), reversed);
  // Reversing twice gives the value back, so each row is checked in both directions:
  // 0xFF00000000000000 must also become 0xFF.
  EXPECT_EQ(ReverseByteOrder(reversed), value);
}

// Reversing digits instead of bytes would turn 0x12 into 0x2100000000000000, not
// 0x1200000000000000. The last argument makes each name part of the test's name, so names must be
// unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Examples, ReverseByteOrderTest,
    ::testing::Values(
        ByteOrderCase{"Zero", 0, 0},
        ByteOrderCase{"AllOnes", ~0ULL, ~0ULL},
        ByteOrderCase{"LowByteToTop", 0xFF, 0xFF00000000000000},
        ByteOrderCase{"DistinctBytes", 0x1122334455667788, 0x8877665544332211},
        ByteOrderCase{"AllHexDigits", 0x0123456789ABCDEF, 0xEFCDAB8967452301},
        ByteOrderCase{"MostNegative", 0x8000000000000000, 0x80},
        ByteOrderCase{"DigitsInsideAByteKeepTheirOrder", 0x12, 0x1200000000000000},
        ByteOrderCase{"BytePalindrome", 0x0001020303020100, 0x0001020303020100}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace byteloom
