// Every value survives its three text forms. Random values are spread over all
// magnitudes (shifted right by a random amount, either sign) plus the extremes.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "conversion.h"

namespace byteloom {
namespace {

constexpr int kRandomValues = 100000;

std::vector<std::int64_t> SampleValues() {
  std::vector<std::int64_t> values = {0,
                                      1,
                                      -1,
                                      255,
                                      std::numeric_limits<std::int64_t>::max(),
                                      std::numeric_limits<std::int64_t>::min(),
                                      std::numeric_limits<std::int64_t>::min() + 1};
  std::mt19937_64 random(0x5EED);
  for (int i = 0; i < kRandomValues; ++i) {
    const std::uint64_t bits = random() >> (random() % 64);
    const bool negate = random() % 2 == 0;
    values.push_back(static_cast<std::int64_t>(negate ? 0 - bits : bits));
  }
  return values;
}

// Built once and shared by the round trips below.
const std::vector<std::int64_t>& Values() {
  static const std::vector<std::int64_t> values = SampleValues();
  return values;
}

// "$" and the value's hexadecimal form; appended rather than "$" + text, which
// trips a false -Wrestrict in GCC 12 at -O3.
std::string BehindDollar(const std::string& hex) { return std::string("$").append(hex); }

// A sentinel default that no sampled text should ever produce by rejection.
constexpr std::int64_t kRejected = 0x0BADBAD0;

TEST(RoundTripTest, DecimalForm) {
  for (const std::int64_t value : Values()) {
    const std::string text = FormatDecimal64(value);
    ASSERT_EQ(ParseInteger64(text, kRejected), value) << text;
  }
}

TEST(RoundTripTest, BigEndianFormBehindDollar) {
  for (const std::int64_t value : Values()) {
    const std::string text = BehindDollar(FormatHex64(value, 16));
    ASSERT_EQ(ParseInteger64(text, kRejected), value) << text;
  }
}

TEST(RoundTripTest, LittleEndianFormBehindDollarReversed) {
  for (const std::int64_t value : Values()) {
    const std::string text = BehindDollar(FormatHex64(ReverseByteOrder(value), 16));
    ASSERT_EQ(ReverseByteOrder(ParseInteger64(text, kRejected)), value) << text;
  }
}

TEST(RoundTripTest, ReversingTwiceGivesTheValueBack) {
  for (const std::int64_t value : Values()) {
    ASSERT_EQ(ReverseByteOrder(ReverseByteOrder(value)), value) << value;
  }
}

}  // namespace
}  // namespace byteloom
