// ParseInteger64 agrees with the independent reference parser on random texts.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

#include "conversion.h"
#include "random_text.h"
#include "reference_parser.h"

namespace byteloom {
namespace {

using test_support::RandomNumberText;
using test_support::ReferenceParse;

constexpr int kRandomTexts = 200000;

// The reference itself on a few texts, so that agreement means something.
TEST(ReferenceParseTest, KnowsTheLimits) {
  EXPECT_EQ(ReferenceParse("-9223372036854775808", 7), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(ReferenceParse("9223372036854775808", 7), 7);
  EXPECT_EQ(ReferenceParse("-$FFFFFFFFFFFFFFFF", 7), 1);
  EXPECT_EQ(ReferenceParse("$10000000000000000", 7), 7);
  EXPECT_EQ(ReferenceParse(" +0x1f", 7), 31);
  EXPECT_EQ(ReferenceParse("1 ", 7), 7);
}

struct DefaultCase {
  std::string name;
  std::int64_t value;
  // Keeps the case names that a failure prints short.
  friend void PrintTo(const DefaultCase& c, std::ostream* out) { *out << c.name; }
};

class ParseAgainstReferenceTest : public ::testing::TestWithParam<DefaultCase> {};

TEST_P(ParseAgainstReferenceTest, AgreesOnRandomTexts) {
  const std::int64_t defaultValue = GetParam().value;
  RandomNumberText texts(0xB17E100);
  int accepted = 0;
  for (int i = 0; i < kRandomTexts; ++i) {
    const std::string text = texts.Next();
    const std::int64_t expected = ReferenceParse(text, defaultValue);
    ASSERT_EQ(ParseInteger64(text, defaultValue), expected)
        << "text \"" << text << "\" (" << text.size() << " bytes)";
    if (expected == ReferenceParse(text, defaultValue + 1)) ++accepted;
  }
  // Guards the generator: the comparison says little unless both outcomes are common.
  EXPECT_GT(accepted, kRandomTexts / 10);
  EXPECT_LT(accepted, kRandomTexts * 9 / 10);
}

INSTANTIATE_TEST_SUITE_P(
    Defaults, ParseAgainstReferenceTest,
    ::testing::Values(DefaultCase{"Zero", 0}, DefaultCase{"SeventySeven", 77},
                      DefaultCase{"MostNegative", std::numeric_limits<std::int64_t>::min()}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace byteloom
