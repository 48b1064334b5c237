// Fuzzes the floating-point readings. The input's first 8 bytes are a
// binary64 pattern, its first 4 a binary32 one and its first 2 a binary16 one.
//
// Checked: every pattern's text but a NaN's reads back to the same bits with
// std::from_chars; a NaN's reads back with strtod or strtof, which take its
// payload, to the same bits, quieted where it was a signalling one; a
// binary16's text reads as a double nearer to the half than to either
// neighbour (a midpoint only towards the even fraction), and is never longer
// than the binary32 text of the same value.
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

#include "float_reading.h"
#include "fuzz_check.h"
#include "half_values.h"

namespace {

using byteloom::test_support::HalfValue;

template <typename T>
T Load(const std::uint8_t* data, std::size_t size) {
  unsigned char bytes[sizeof(T)] = {};
  std::memcpy(bytes, data, size < sizeof(T) ? size : sizeof(T));
  T out;
  std::memcpy(&out, bytes, sizeof(T));
  return out;
}

template <typename Float>
bool ReadsWhole(const std::string& text, Float& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc{} && end == text.data() + text.size();
}

std::string Detail(std::uint64_t bits, const std::string& text) {
  return "bits " + std::to_string(bits) + " gave " + text;
}

void CheckBinary64(std::uint64_t bits) {
  const std::string text = byteloom::Binary64Text(bits);
  if (std::isnan(std::bit_cast<double>(bits))) {
    constexpr std::uint64_t quiet = std::uint64_t{1} << 51;
    FUZZ_CHECK(std::bit_cast<std::uint64_t>(std::strtod(text.c_str(), nullptr)) == (bits | quiet),
               Detail(bits, text));
    return;
  }
  double value = 0;
  FUZZ_CHECK(ReadsWhole(text, value) && std::bit_cast<std::uint64_t>(value) == bits,
             Detail(bits, text));
}

void CheckBinary32(std::uint32_t bits) {
  const std::string text = byteloom::Binary32Text(bits);
  if (std::isnan(std::bit_cast<float>(bits))) {
    constexpr std::uint32_t quiet = std::uint32_t{1} << 22;
    FUZZ_CHECK(std::bit_cast<std::uint32_t>(std::strtof(text.c_str(), nullptr)) == (bits | quiet),
               Detail(bits, text));
    return;
  }
  float value = 0;
  FUZZ_CHECK(ReadsWhole(text, value) && std::bit_cast<std::uint32_t>(value) == bits,
             Detail(bits, text));
}

void CheckBinary16(std::uint16_t bits) {
  const std::string text = byteloom::Binary16Text(bits);
  const std::uint32_t magnitude = bits & 0x7FFF;
  if (magnitude > 0x7C00) {
    FUZZ_CHECK(text.find("nan(0x") != std::string::npos, Detail(bits, text));
    return;
  }
  if (magnitude == 0x7C00) {
    FUZZ_CHECK(text == ((bits & 0x8000) != 0 ? "-inf" : "inf"), Detail(bits, text));
    return;
  }
  double read = 0;
  FUZZ_CHECK(ReadsWhole(text, read), Detail(bits, text));
  FUZZ_CHECK(std::signbit(read) == ((bits & 0x8000) != 0), Detail(bits, text));
  const double value = HalfValue(magnitude);
  const double distance = std::abs(std::abs(read) - value);
  const bool even = magnitude % 2 == 0;
  // Past the largest half, its neighbour would be 65536.
  const double above = magnitude == 0x7BFF ? 65536.0 : HalfValue(magnitude + 1);
  const double toAbove = std::abs(above - std::abs(read));
  FUZZ_CHECK(even ? distance <= toAbove : distance < toAbove, Detail(bits, text));
  if (magnitude > 0) {
    const double toBelow = std::abs(std::abs(read) - HalfValue(magnitude - 1));
    FUZZ_CHECK(even ? distance <= toBelow : distance < toBelow, Detail(bits, text));
  }
  const float same = static_cast<float>(value) * ((bits & 0x8000) != 0 ? -1.0f : 1.0f);
  FUZZ_CHECK(text.size() <= byteloom::Binary32Text(std::bit_cast<std::uint32_t>(same)).size(),
             Detail(bits, text));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CheckBinary64(Load<std::uint64_t>(data, size));
  CheckBinary32(Load<std::uint32_t>(data, size));
  CheckBinary16(Load<std::uint16_t>(data, size));
  return 0;
}
