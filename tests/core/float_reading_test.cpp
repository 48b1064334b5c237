// Bit patterns read as IEEE-754 binary64, binary32 and binary16: published
// values, the texts of zeros, infinities and NaNs, and round trips.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <random>
#include <string>

#include "float_reading.h"
#include "half_values.h"

namespace byteloom {
namespace {

struct FloatCase {
  std::string name;
  std::uint64_t bits;
  std::string text;
  friend void PrintTo(const FloatCase& c, std::ostream* out) { *out << c.name; }
};

class Binary64Test : public ::testing::TestWithParam<FloatCase> {};
class Binary32Test : public ::testing::TestWithParam<FloatCase> {};
class Binary16Test : public ::testing::TestWithParam<FloatCase> {};

TEST_P(Binary64Test, WritesTheShortestDecimal) {
  EXPECT_EQ(Binary64Text(GetParam().bits), GetParam().text);
}
TEST_P(Binary32Test, WritesTheShortestDecimal) {
  EXPECT_EQ(Binary32Text(static_cast<std::uint32_t>(GetParam().bits)), GetParam().text);
}
TEST_P(Binary16Test, WritesTheShortestDecimal) {
  EXPECT_EQ(Binary16Text(static_cast<std::uint16_t>(GetParam().bits)), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Published, Binary64Test,
    ::testing::Values(
        FloatCase{"One", 0x3FF0000000000000, "1"},
        FloatCase{"MinusTwo", 0xC000000000000000, "-2"},
        FloatCase{"OneTenth", 0x3FB999999999999A, "0.1"},
        FloatCase{"OneThird", 0x3FD5555555555555, "0.3333333333333333"},
        FloatCase{"SmallestSubnormal", 0x0000000000000001, "5e-324"},
        FloatCase{"LargestSubnormal", 0x000FFFFFFFFFFFFF, "2.225073858507201e-308"},
        FloatCase{"SmallestNormal", 0x0010000000000000, "2.2250738585072014e-308"},
        FloatCase{"LargestFinite", 0x7FEFFFFFFFFFFFFF, "1.7976931348623157e+308"},
        FloatCase{"Zero", 0x0000000000000000, "0"},
        FloatCase{"MinusZero", 0x8000000000000000, "-0"},
        FloatCase{"Infinity", 0x7FF0000000000000, "inf"},
        FloatCase{"MinusInfinity", 0xFFF0000000000000, "-inf"},
        FloatCase{"QuietNan", 0x7FF8000000000000, "nan(0x8000000000000)"},
        FloatCase{"SignallingNanWithSign", 0xFFF0000000000001, "-nan(0x1)"},
        FloatCase{"NanAllOnes", 0xFFFFFFFFFFFFFFFF, "-nan(0xFFFFFFFFFFFFF)"}),
    [](const auto& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    Published, Binary32Test,
    ::testing::Values(FloatCase{"One", 0x3F800000, "1"},
                      FloatCase{"OneTenth", 0x3DCCCCCD, "0.1"},
                      FloatCase{"SmallestSubnormal", 0x00000001, "1e-45"},
                      FloatCase{"SmallestNormal", 0x00800000, "1.1754944e-38"},
                      FloatCase{"LargestFinite", 0x7F7FFFFF, "3.4028235e+38"},
                      FloatCase{"MinusZero", 0x80000000, "-0"},
                      FloatCase{"Infinity", 0x7F800000, "inf"},
                      FloatCase{"MinusInfinity", 0xFF800000, "-inf"},
                      FloatCase{"QuietNan", 0x7FC00000, "nan(0x400000)"},
                      FloatCase{"SignallingNanWithSign", 0xFF800001, "-nan(0x1)"}),
    [](const auto& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    Published, Binary16Test,
    ::testing::Values(FloatCase{"One", 0x3C00, "1"},
                      FloatCase{"OneAndAHalf", 0x3E00, "1.5"},
                      FloatCase{"NextAfterOne", 0x3C01, "1.001"},
                      FloatCase{"NearestToOneThird", 0x3555, "0.3333"},
                      // 65504 exactly; 65500 is nearer to it than to any other half.
                      FloatCase{"LargestFinite", 0x7BFF, "65500"},
                      FloatCase{"MinusTwo", 0xC000, "-2"},
                      FloatCase{"SmallestSubnormal", 0x0001, "6e-08"},
                      FloatCase{"Zero", 0x0000, "0"},
                      FloatCase{"MinusZero", 0x8000, "-0"},
                      FloatCase{"Infinity", 0x7C00, "inf"},
                      FloatCase{"MinusInfinity", 0xFC00, "-inf"},
                      FloatCase{"QuietNan", 0x7E00, "nan(0x200)"},
                      FloatCase{"SignallingNanWithSign", 0xFC01, "-nan(0x1)"}),
    [](const auto& info) { return info.param.name; });

template <typename Float>
Float ReadBack(const std::string& text) {
  Float value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  EXPECT_EQ(error, std::errc{}) << text;
  EXPECT_EQ(end, text.data() + text.size()) << text;
  return value;
}

TEST(FloatRoundTripTest, RandomBinary64PatternsReadBackToTheirBits) {
  std::mt19937_64 random(0x5EED);
  for (int i = 0; i < 200000; ++i) {
    const std::uint64_t bits = random();
    const std::string text = Binary64Text(bits);
    if (std::isnan(std::bit_cast<double>(bits))) continue;
    ASSERT_EQ(std::bit_cast<std::uint64_t>(ReadBack<double>(text)), bits) << text;
  }
}

TEST(FloatRoundTripTest, RandomBinary32PatternsReadBackToTheirBits) {
  std::mt19937 random(0x5EED);
  for (int i = 0; i < 200000; ++i) {
    const std::uint32_t bits = random();
    const std::string text = Binary32Text(bits);
    if (std::isnan(std::bit_cast<float>(bits))) continue;
    ASSERT_EQ(std::bit_cast<std::uint32_t>(ReadBack<float>(text)), bits) << text;
  }
}

using test_support::HalfValue;

// The half nearest `magnitude`, ties to the even pattern, found among the
// finite positive halves, whose patterns rise with their values; infinity
// from the midpoint past the largest on.
std::uint32_t NearestHalf(double magnitude) {
  std::uint32_t low = 0;
  std::uint32_t high = 0x7BFF;
  while (high - low > 1) {
    const std::uint32_t middle = (low + high) / 2;
    (HalfValue(middle) <= magnitude ? low : high) = middle;
  }
  if (magnitude >= HalfValue(0x7BFF) + 16) return 0x7C00;
  const double toLow = magnitude - HalfValue(low);
  const double toHigh = HalfValue(high) - magnitude;
  if (toLow == toHigh) return low % 2 == 0 ? low : high;
  return toLow < toHigh ? low : high;
}

TEST(FloatRoundTripTest, EveryBinary16PatternReadsBackToItsBits) {
  for (std::uint32_t bits = 0; bits <= 0xFFFF; ++bits) {
    if ((bits & 0x7C00) == 0x7C00 && (bits & 0x3FF) != 0) continue;
    const std::string text = Binary16Text(static_cast<std::uint16_t>(bits));
    const double read = ReadBack<double>(text);
    const std::uint32_t sign = std::signbit(read) ? 0x8000 : 0;
    ASSERT_EQ(sign | NearestHalf(std::abs(read)), bits) << text;
  }
}

// Every decimal that reads back as a binary32 reads back as the half of the
// same value too, whose neighbours lie further off: the half's shortest text
// is never the longer one.
TEST(FloatRoundTripTest, Binary16TextIsNoLongerThanTheBinary32TextOfItsValue) {
  for (std::uint32_t bits = 0; bits < 0x7C00; ++bits) {
    const float value = static_cast<float>(HalfValue(bits));
    EXPECT_LE(Binary16Text(static_cast<std::uint16_t>(bits)).size(),
              Binary32Text(std::bit_cast<std::uint32_t>(value)).size())
        << bits;
  }
}

// C's strtod reads a quiet NaN's written payload back into the same bits, and
// a signalling NaN's into the same bits quieted.
TEST(FloatRoundTripTest, NanTextsReadBackThroughStrtod) {
  struct NanCase {
    std::uint64_t bits;
    std::uint64_t readBack;
  };
  for (const NanCase& nan : {NanCase{0x7FF8000000000000, 0x7FF8000000000000},
                             NanCase{0xFFF8000000000000, 0xFFF8000000000000},
                             NanCase{0x7FF8000000000001, 0x7FF8000000000001},
                             NanCase{0x7FFFFFFFFFFFFFFF, 0x7FFFFFFFFFFFFFFF},
                             NanCase{0xFFFABCDEF0123456, 0xFFFABCDEF0123456},
                             NanCase{0xFFF0000000000001, 0xFFF8000000000001},
                             NanCase{0x7FF4000000000000, 0x7FFC000000000000}}) {
    const std::string text = Binary64Text(nan.bits);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(std::strtod(text.c_str(), nullptr)), nan.readBack)
        << text;
  }
}

}  // namespace
}  // namespace byteloom
