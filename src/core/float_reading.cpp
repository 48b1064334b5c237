#include "float_reading.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>

namespace byteloom {
namespace {

// The fields of a binary format of `width` bits with `fractionBits` behind
// the exponent.
struct Fields {
  bool negative;
  std::uint64_t exponent;
  std::uint64_t fraction;
  bool allOnesExponent;
};

template <int width, int fractionBits>
Fields Split(std::uint64_t bits) {
  constexpr std::uint64_t fractionMask = (std::uint64_t{1} << fractionBits) - 1;
  constexpr std::uint64_t exponentMask = (std::uint64_t{1} << (width - 1 - fractionBits)) - 1;
  const std::uint64_t exponent = (bits >> fractionBits) & exponentMask;
  return {((bits >> (width - 1)) & 1) != 0, exponent, bits & fractionMask,
          exponent == exponentMask};
}

// "inf", "-inf", "nan(0x...)", "-nan(0x...)"; only for an all-ones exponent.
std::string NotFiniteText(const Fields& fields) {
  std::string text = fields.negative ? "-" : "";
  if (fields.fraction == 0) return text + "inf";
  std::array<char, 16> payload{};
  const auto end = std::to_chars(payload.data(), payload.data() + payload.size(),
                                 fields.fraction, 16).ptr;
  text += "nan(0x";
  for (const char* digit = payload.data(); digit != end; ++digit) {
    text += static_cast<char>(*digit >= 'a' ? *digit - 'a' + 'A' : *digit);
  }
  return text + ")";
}

template <typename Float>
std::string ShortestText(Float value) {
  std::array<char, 32> text{};
  const auto end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
  return {text.data(), end};
}

double HalfMagnitude(std::uint64_t exponent, std::uint64_t fraction) {
  // Subnormals have no hidden bit and the exponent of the smallest normals.
  return exponent == 0 ? std::ldexp(static_cast<double>(fraction), -24)
                       : std::ldexp(static_cast<double>(fraction | 0x400), static_cast<int>(exponent) - 25);
}

// Whether `candidate` reads back as the half `magnitude`, between the
// midpoints to its neighbours; a midpoint itself rounds to the even fraction.
bool ReadsBackAs(double candidate, double below, double above, bool evenFraction) {
  return evenFraction ? below <= candidate && candidate <= above
                      : below < candidate && candidate < above;
}

// The digits `digits` times ten to `exponent`, read as the nearest double:
// exact enough, since no decimal this short lies within a double's rounding
// of a half's midpoint unless it is that midpoint.
double DecimalValue(long long digits, int exponent) {
  std::array<char, 32> text{};
  const int length = std::snprintf(text.data(), text.size(), "%llde%d", digits, exponent);
  double value = 0;
  std::from_chars(text.data(), text.data() + length, value);
  return value;
}

// Binary16 has no standard type yet: the shortest decimal is searched for by
// its number of significant digits (five always suffice), taking on each
// side of the value the closest decimal of that many digits that reads back.
std::string HalfText(const Fields& fields) {
  const double magnitude = HalfMagnitude(fields.exponent, fields.fraction);
  if (magnitude == 0) return fields.negative ? "-0" : "0";
  // The neighbours' midpoints; above the largest finite half its neighbour
  // would be 65536, where the rounding goes to infinity.
  const double ulpBelow = fields.exponent > 1 && fields.fraction == 0
                              ? std::ldexp(1.0, static_cast<int>(fields.exponent) - 26)
                              : std::ldexp(1.0, std::max(static_cast<int>(fields.exponent), 1) - 25);
  const double ulpAbove = std::ldexp(1.0, std::max(static_cast<int>(fields.exponent), 1) - 25);
  const double below = magnitude - ulpBelow / 2;
  const double above = magnitude + ulpAbove / 2;
  const bool evenFraction = fields.fraction % 2 == 0;
  const int leading = static_cast<int>(std::floor(std::log10(magnitude)));
  for (int significant = 1;; ++significant) {
    const int exponent = leading - significant + 1;
    const auto nearBelow =
        static_cast<long long>(std::floor(magnitude / std::pow(10.0, exponent)));
    double best = 0;
    bool found = false;
    // Two either side of the estimate, which rounding may have moved by one.
    for (long long digits = nearBelow - 1; digits <= nearBelow + 2; ++digits) {
      const double candidate = DecimalValue(digits, exponent);
      if (!ReadsBackAs(candidate, below, above, evenFraction)) continue;
      if (!found || std::abs(candidate - magnitude) < std::abs(best - magnitude)) best = candidate;
      found = true;
    }
    // The double nearest those digits prints as them: no shorter decimal reads back.
    if (found) return ShortestText(fields.negative ? -best : best);
  }
}

}  // namespace

std::string Binary64Text(std::uint64_t bits) {
  const Fields fields = Split<64, 52>(bits);
  return fields.allOnesExponent ? NotFiniteText(fields) : ShortestText(std::bit_cast<double>(bits));
}

std::string Binary32Text(std::uint32_t bits) {
  const Fields fields = Split<32, 23>(bits);
  return fields.allOnesExponent ? NotFiniteText(fields) : ShortestText(std::bit_cast<float>(bits));
}

std::string Binary16Text(std::uint16_t bits) {
  const Fields fields = Split<16, 10>(bits);
  return fields.allOnesExponent ? NotFiniteText(fields) : HalfText(fields);
}

}  // namespace byteloom
