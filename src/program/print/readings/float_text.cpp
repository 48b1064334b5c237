#include "float_text.h"

#include <locale.h>

#include <bit>
#include <cfenv>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "width_forms.h"

namespace byteloom {
namespace {

struct Format {
  int fractionBits;
  int exponentBits;
};

constexpr Format FormatOf(int width) {
  switch (width) {
    case 16:
      return {10, 5};
    case 32:
      return {23, 8};
    default:
      return {52, 11};
  }
}

bool EqualsIgnoringCase(std::string_view text, std::string_view lower) {
  if (text.size() != lower.size()) return false;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if ((c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c) != lower[at]) return false;
  }
  return true;
}

// inf, infinity and the NaNs, spelled in any case; false for any other text.
bool ReadSpecial(std::string_view magnitude, std::uint64_t sign, int width,
                 FloatTextReading& reading) {
  const Format format = FormatOf(width);
  const std::uint64_t exponent = ((std::uint64_t{1} << format.exponentBits) - 1)
                                 << format.fractionBits;
  if (EqualsIgnoringCase(magnitude, "inf") || EqualsIgnoringCase(magnitude, "infinity")) {
    reading.bits = sign | exponent;
    return true;
  }
  if (EqualsIgnoringCase(magnitude, "nan")) {
    reading.bits = sign | exponent | std::uint64_t{1} << (format.fractionBits - 1);
    return true;
  }
  if (magnitude.size() < 7 || !EqualsIgnoringCase(magnitude.substr(0, 6), "nan(0x") ||
      magnitude.back() != ')') {
    return false;
  }
  const std::string_view digits = magnitude.substr(6, magnitude.size() - 7);
  std::uint64_t payload = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(),
                                            payload, 16);
  if (digits.empty() || end != digits.data() + digits.size()) {
    // Digits after "nan(0x" that are no hexadecimal number make no NaN.
    reading.fault = error == std::errc::result_out_of_range ? FloatFault::PayloadBeyondFraction
                                                            : FloatFault::NotAFloat;
    return true;
  }
  if (payload == 0 || payload >> format.fractionBits != 0) {
    reading.fault = FloatFault::PayloadBeyondFraction;
    return true;
  }
  reading.bits = sign | exponent | payload;
  return true;
}

// Only what a decimal or hexadecimal floating-point number is written with
// reaches the C library, which would also read "infinity" or a locale's own forms.
bool WrittenAsAFloat(std::string_view text) {
  for (const char c : text) {
    const bool hexDigit = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    if (!hexDigit && c != '.' && c != '+' && c != '-' && c != 'x' && c != 'X' && c != 'p' &&
        c != 'P') {
      return false;
    }
  }
  return !text.empty();
}

locale_t CLocale() {
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", nullptr);
  return locale;
}

// strtod in the C locale and the given rounding; false unless it reads the whole text.
bool ReadDouble(const std::string& text, int rounding, double& value) {
  const int before = std::fegetround();
  std::fesetround(rounding);
  char* end = nullptr;
  value = strtod_l(text.c_str(), &end, CLocale());
  std::fesetround(before);
  return end == text.c_str() + text.size();
}

// binary16 has no type of its own here: the text is read as the binary64 numbers
// next below and above it, rounding down and up. Where they are one number the
// text is exactly it; else the text lies strictly between the two, past the
// one nearer zero, and no binary16 number or half-way point lies between them.
std::optional<std::uint16_t> RoundedToBinary16(const std::string& text) {
  double down = 0;
  double up = 0;
  if (!ReadDouble(text, FE_DOWNWARD, down) || !ReadDouble(text, FE_UPWARD, up)) return std::nullopt;
  const double nearer = std::fabs(down) <= std::fabs(up) ? down : up;
  const bool pastIt = down != up;
  const double magnitude = std::fabs(nearer);
  // The step between binary16 numbers where the magnitude lies; the encoding
  // counts steps, continuing from the subnormals into each binary power.
  constexpr int kSmallestNormalPower = -14;
  const int power = magnitude < std::ldexp(1.0, kSmallestNormalPower)
                        ? kSmallestNormalPower
                        : std::ilogb(magnitude);
  const double steps = std::ldexp(magnitude, 10 - power);
  const double whole = std::floor(steps);
  const double rest = steps - whole;
  const bool odd = std::fmod(whole, 2.0) == 1.0;
  const bool roundUp = rest > 0.5 || (rest == 0.5 && (pastIt || odd));
  const double counted = whole + (roundUp ? 1 : 0) + (power - kSmallestNormalPower) * 1024.0;
  const std::uint16_t sign = std::signbit(nearer) ? 0x8000 : 0;
  if (counted >= 0x7C00) return std::uint16_t(sign | 0x7C00);
  return static_cast<std::uint16_t>(sign | static_cast<std::uint16_t>(counted));
}

}  // namespace

FloatTextReading ReadFloatText(std::string_view text, int width) {
  text = WithoutBlanksAround(text);
  // As in every field, nothing is 0.
  if (text.empty()) return {};
  FloatTextReading reading;
  const bool negative = !text.empty() && text[0] == '-';
  const std::string_view magnitude = text.substr(!text.empty() && (negative || text[0] == '+'));
  const std::uint64_t sign = negative ? std::uint64_t{1} << (width - 1) : 0;
  if (ReadSpecial(magnitude, sign, width, reading)) return reading;
  if (!WrittenAsAFloat(magnitude)) return {0, FloatFault::NotAFloat};
  const std::string whole(text);
  const std::uint64_t infinity = ((std::uint64_t{1} << FormatOf(width).exponentBits) - 1)
                                 << FormatOf(width).fractionBits;
  std::uint64_t bits = 0;
  if (width == 16) {
    const std::optional<std::uint16_t> half = RoundedToBinary16(whole);
    if (!half) return {0, FloatFault::NotAFloat};
    bits = *half;
  } else if (width == 32) {
    char* end = nullptr;
    const float value = strtof_l(whole.c_str(), &end, CLocale());
    if (end != whole.c_str() + whole.size()) return {0, FloatFault::NotAFloat};
    bits = std::bit_cast<std::uint32_t>(value);
  } else {
    double value = 0;
    if (!ReadDouble(whole, FE_TONEAREST, value)) return {0, FloatFault::NotAFloat};
    bits = std::bit_cast<std::uint64_t>(value);
  }
  if ((bits & infinity) == infinity) return {0, FloatFault::BeyondFinite};
  return {bits, FloatFault::None};
}

std::string_view FloatFormatName(int width) {
  switch (width) {
    case 16:
      return "binary16";
    case 32:
      return "binary32";
    default:
      return "binary64";
  }
}

std::string_view LargestPayload(int width) {
  switch (width) {
    case 16:
      return "3FF";
    case 32:
      return "7FFFFF";
    default:
      return "FFFFFFFFFFFFF";
  }
}

}  // namespace byteloom
