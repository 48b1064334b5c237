// Each core operation beside a standard-library counterpart on the same inputs.
// The core is a separate library, so every counterpart is kept out of line too:
// both sides pay one call per operation and the loop measures the work itself.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "conversion.h"

namespace {

using byteloom::FormatDecimal64;
using byteloom::FormatHex64;
using byteloom::ParseInteger64;
using byteloom::ReverseByteOrder;

// A power of two, so the input index wraps with a mask.
constexpr std::size_t kInputCount = 1024;
// With 1024 inputs the mask is 0x3FF, so index 1023 is followed by 0 again. A count that is not a
// power of two would leave some inputs unused.
constexpr std::size_t kInputMask = kInputCount - 1;

// Each vector holds kInputCount entries, which the masked index relies on, since the loops do no
// bounds check. dollarHex[i] is the text of values[i], while the decimals are drawn separately.
struct Inputs {
  std::vector<std::int64_t> values;        // any 64-bit pattern
  std::vector<std::string> decimals;       // 19 digits, either sign
  std::vector<std::string> dollarHex;      // "$" and 16 hexadecimal digits
};

// Built on the first call and shared by reference from then on, so both sides of a pair read the
// very same objects.
const Inputs& SharedInputs() {
  static const Inputs inputs = [] {
    Inputs made;
    // The fixed seed repeats the same inputs on every run of a build, which keeps runs comparable.
    std::mt19937_64 random(1024);
    // From 10^18, the smallest number of 19 digits, to INT64_MAX, which also has 19. INT64_MIN is
    // out of reach, and negating a magnitude cannot overflow.
    std::uniform_int_distribution<std::int64_t> nineteenDigits(1000000000000000000, INT64_MAX);
    for (std::size_t i = 0; i < kInputCount; ++i) {
      // Value, magnitude and sign come from one generator in this order, so an added or moved draw
      // changes the inputs that follow.
      const auto value = static_cast<std::int64_t>(random());
      made.values.push_back(value);
      const std::int64_t magnitude = nineteenDigits(random);
      made.decimals.push_back(FormatDecimal64(random() % 2 ? magnitude : -magnitude));
      // Appended rather than "$" + text, which trips a false -Wrestrict in GCC 12 at -O3.
      made.dollarHex.push_back(std::string("$").append(FormatHex64(value, 16)));
    }
    return made;
  }();
  return inputs;
}

// --- Counterparts --------------------------------------------------------

[[gnu::noinline]] std::int64_t CharconvParseDecimal(std::string_view text, std::int64_t fallback) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
  // from_chars stops quietly at the first character it cannot use: "12x" gives 12 without an
  // error. Comparing the end pointer turns such a text into the fallback.
  return error == std::errc{} && end == text.data() + text.size() ? value : fallback;
}

// The text after "$", read unsigned and reinterpreted as the signed pattern.
[[gnu::noinline]] std::int64_t CharconvParseDollarHex(std::string_view text, std::int64_t fallback) {
  if (text.empty() || text[0] != '$') return fallback;
  text.remove_prefix(1);
  // A signed target would overflow on patterns with the top bit set. Read unsigned,
  // FFFFFFFFFFFFFFFF fits and becomes -1 in the final cast.
  std::uint64_t pattern = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), pattern, 16);
  if (error != std::errc{} || end != text.data() + text.size()) return fallback;
  return static_cast<std::int64_t>(pattern);
}

[[gnu::noinline]] std::string CharconvFormatDecimal(std::int64_t value) {
  // Exactly enough for the longest result, INT64_MIN with its sign and 19 digits. to_chars writes
  // no terminator, so the string is built from the end pointer.
  char buffer[20];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// Base 16 of the pattern, upper-cased and zero-padded in front to 16 digits.
[[gnu::noinline]] std::string CharconvFormatHex16(std::int64_t value) {
  char buffer[16];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, static_cast<std::uint64_t>(value), 16);
  const auto length = static_cast<std::size_t>(result.ptr - buffer);
  // For 255 to_chars gives "ff", so 14 zeros go in front. Zero still gives one digit, and 15
  // zeros.
  std::string text(16 - length, '0');
  for (std::size_t i = 0; i < length; ++i) {
    const char c = buffer[i];
    text += (c >= 'a' && c <= 'f') ? static_cast<char>(c - 'a' + 'A') : c;
  }
  return text;
}

// The plain shift-and-mask byte swap.
[[gnu::noinline]] std::int64_t ShiftOrReverse(std::int64_t value) {
  // Unsigned, so that right shifts bring in zeros instead of copies of the sign bit.
  // 0x0102030405060708 becomes 0x0807060504030201.
  const auto v = static_cast<std::uint64_t>(value);
  return static_cast<std::int64_t>(
      (v << 56) | ((v & 0xFF00) << 40) | ((v & 0xFF0000) << 24) | ((v & 0xFF000000) << 8) |
      ((v >> 8) & 0xFF000000) | ((v >> 24) & 0xFF0000) | ((v >> 40) & 0xFF00) | (v >> 56));
}

// --- Benchmarks: Byteloom and its counterpart side by side ---------------

void ParseDecimal_Byteloom(benchmark::State& state) {
  // Fetched ahead of the loop, so that building the inputs is not timed.
  const auto& texts = SharedInputs().decimals;
  std::size_t i = 0;
  // DoNotOptimize keeps the otherwise unused result alive, so the compiler cannot drop the work.
  for (auto _ : state) benchmark::DoNotOptimize(ParseInteger64(texts[i++ & kInputMask], 0));
}
void ParseDecimal_Charconv(benchmark::State& state) {
  const auto& texts = SharedInputs().decimals;
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(CharconvParseDecimal(texts[i++ & kInputMask], 0));
}

void ParseDollarHex_Byteloom(benchmark::State& state) {
  const auto& texts = SharedInputs().dollarHex;
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(ParseInteger64(texts[i++ & kInputMask], 0));
}
void ParseDollarHex_Charconv(benchmark::State& state) {
  const auto& texts = SharedInputs().dollarHex;
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(CharconvParseDollarHex(texts[i++ & kInputMask], 0));
}

void FormatDecimal_Byteloom(benchmark::State& state) {
  const auto& values = SharedInputs().values;
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(FormatDecimal64(values[i++ & kInputMask]));
}
void FormatDecimal_Charconv(benchmark::State& state) {
  const auto& values = SharedInputs().values;
  std::size_t i = 0;
  // Creating and releasing the returned string is part of the measured time.
  for (auto _ : state) benchmark::DoNotOptimize(CharconvFormatDecimal(values[i++ & kInputMask]));
}

void FormatHex16_Byteloom(benchmark::State& state) {
  const auto& values = SharedInputs().values;
  std::size_t i = 0;
  // The digit count has to stay 16 to match the fixed width of CharconvFormatHex16.
  for (auto _ : state) benchmark::DoNotOptimize(FormatHex64(values[i++ & kInputMask], 16));
}
void FormatHex16_Charconv(benchmark::State& state) {
  const auto& values = SharedInputs().values;
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(CharconvFormatHex16(values[i++ & kInputMask]));
}

void ReverseByteOrder_Byteloom(benchmark::State& state) {
  const auto& values = SharedInputs().values;
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(ReverseByteOrder(values[i++ & kInputMask]));
}
void ReverseByteOrder_ShiftOr(benchmark::State& state) {
  const auto& values = SharedInputs().values;
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(ShiftOrReverse(values[i++ & kInputMask]));
}

BENCHMARK(ParseDecimal_Byteloom);
BENCHMARK(ParseDecimal_Charconv);
BENCHMARK(ParseDollarHex_Byteloom);
BENCHMARK(ParseDollarHex_Charconv);
BENCHMARK(FormatDecimal_Byteloom);
BENCHMARK(FormatDecimal_Charconv);
BENCHMARK(FormatHex16_Byteloom);
BENCHMARK(FormatHex16_Charconv);
BENCHMARK(ReverseByteOrder_Byteloom);
BENCHMARK(ReverseByteOrder_ShiftOr);

}  // namespace

// Defines main, so it has to stand outside the unnamed namespace.
BENCHMARK_MAIN();
