// Fuzzes the conversion core. The input is parsed as text; its first bytes
// also serve as a value and a digit count for the formatters.
//
// Checked: the parse agrees with a plain second reading of the rules; a
// rejected text gives exactly the default passed in; the unsigned reading
// agrees with the signed one wherever both read a text; an accepted value and an
// arbitrary one both come back from their decimal, big-endian and
// little-endian forms; FormatHex64 pads to the digit count and never cuts.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "conversion.h"
#include "escaped_text.h"
#include "fuzz_check.h"
#include "reference_parser.h"

namespace {

using byteloom::test_support::Escaped;
using byteloom::test_support::ReferenceParse;

// A rejected text gives the default passed in, so a text is accepted exactly
// when two different defaults give the same result.
constexpr std::int64_t kDefaultA = 0x5A5A5A5A5A5A5A5A;
constexpr std::int64_t kDefaultB = -0x3C3C3C3C3C3C3C3D;

std::string ValueDetail(std::int64_t value) { return "value " + std::to_string(value); }

void CheckParse(std::string_view text) {
  const std::int64_t a = byteloom::ParseInteger64(text, kDefaultA);
  const std::int64_t b = byteloom::ParseInteger64(text, kDefaultB);
  const bool accepted = a == b;
  const auto detail = [&] {
    return "text " + Escaped(text) + " gave " + std::to_string(a) + " / " + std::to_string(b);
  };

  const std::int64_t expected = ReferenceParse(text, kDefaultA);
  FUZZ_CHECK(a == expected, detail() + ", expected " + std::to_string(expected));
  FUZZ_CHECK(b == ReferenceParse(text, kDefaultB), detail());
  if (!accepted) {
    FUZZ_CHECK(byteloom::ParseInteger64(text, 0) == 0, detail());
    return;
  }
  FUZZ_CHECK(byteloom::ParseInteger64(text, 0) == a, detail());
  // Nothing behind a NUL is read.
  FUZZ_CHECK(byteloom::ParseInteger64(std::string(text) + '\0' + "x-9", kDefaultA) == a, detail());
}

// The unsigned reading differs from the signed one only in the decimal range:
// where both read a text they agree, and each reads alone only what lies
// beyond the other's range.
void CheckUnsignedParse(std::string_view text) {
  const std::optional<std::int64_t> signedValue = byteloom::TryParseInteger64(text);
  const std::optional<std::uint64_t> unsignedValue = byteloom::TryParseUnsigned64(text);
  const auto detail = [&] {
    return "text " + Escaped(text) + " gave " +
           (signedValue ? std::to_string(*signedValue) : std::string("nothing")) + " / " +
           (unsignedValue ? std::to_string(*unsignedValue) : std::string("nothing"));
  };
  if (signedValue && unsignedValue) {
    FUZZ_CHECK(static_cast<std::uint64_t>(*signedValue) == *unsignedValue, detail());
  } else if (unsignedValue) {
    FUZZ_CHECK(*unsignedValue > static_cast<std::uint64_t>(INT64_MAX), detail());
  } else if (signedValue) {
    FUZZ_CHECK(*signedValue <= 0 && text.find('-') != std::string_view::npos, detail());
  }
  if (unsignedValue) {
    const std::string written = byteloom::FormatUnsigned64(*unsignedValue);
    FUZZ_CHECK(byteloom::TryParseUnsigned64(written) == unsignedValue, detail() + ", " + written);
  }
}

bool IsUpperHex(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }

void CheckDecimalForm(std::int64_t value) {
  const std::string text = byteloom::FormatDecimal64(value);
  const auto detail = [&] { return ValueDetail(value) + " gave " + Escaped(text); };
  const std::string_view digits = std::string_view(text).substr(value < 0 ? 1 : 0);
  FUZZ_CHECK(!digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos, detail());
  FUZZ_CHECK((value < 0) == text.starts_with('-'), detail());
  FUZZ_CHECK(digits == "0" ? value == 0 : digits[0] != '0', detail());
  // 19 digits at most; with the sign every value from -10^18 down takes 20 characters.
  FUZZ_CHECK(digits.size() <= 19, detail());
  FUZZ_CHECK(byteloom::ParseInteger64(text, kDefaultA) == value, detail());
}

void CheckHexForms(std::int64_t value) {
  const std::string bigEndian = byteloom::FormatHex64(value, 16);
  const std::string littleEndian = byteloom::FormatHex64(byteloom::ReverseByteOrder(value), 16);
  const auto detail = [&] {
    return ValueDetail(value) + " gave " + Escaped(bigEndian) + " / " + Escaped(littleEndian);
  };
  FUZZ_CHECK(bigEndian.size() == 16 && littleEndian.size() == 16, detail());
  for (std::size_t i = 0; i < 16; ++i) {
    FUZZ_CHECK(IsUpperHex(bigEndian[i]), detail());
    // Byte k of the little-endian form is byte 7 - k of the big-endian one.
    FUZZ_CHECK(littleEndian[i] == bigEndian[(7 - i / 2) * 2 + i % 2], detail());
  }
  FUZZ_CHECK(byteloom::ParseInteger64("$" + bigEndian, kDefaultA) == value, detail());
  FUZZ_CHECK(byteloom::ReverseByteOrder(byteloom::ParseInteger64("$" + littleEndian, kDefaultA)) == value,
             detail());
}

void CheckByteOrder(std::int64_t value) {
  const auto bits = static_cast<std::uint64_t>(value);
  const auto reversed = static_cast<std::uint64_t>(byteloom::ReverseByteOrder(value));
  for (int k = 0; k < 8; ++k) {
    FUZZ_CHECK(((reversed >> (8 * k)) & 0xFF) == ((bits >> (8 * (7 - k))) & 0xFF), ValueDetail(value));
  }
  FUZZ_CHECK(byteloom::ReverseByteOrder(byteloom::ReverseByteOrder(value)) == value, ValueDetail(value));
}

void CheckDigitCount(std::int64_t value, int digits) {
  const auto bits = static_cast<std::uint64_t>(value);
  const std::size_t natural = bits == 0 ? 1 : (static_cast<std::size_t>(std::bit_width(bits)) + 3) / 4;
  const std::size_t padded = digits >= 0 && digits <= 32 ? static_cast<std::size_t>(digits) : 0;
  const std::string text = byteloom::FormatHex64(value, digits);
  const auto detail = [&] {
    return ValueDetail(value) + ", digit count " + std::to_string(digits) + " gave " + Escaped(text);
  };

  FUZZ_CHECK(text.size() == std::max(natural, padded), detail());
  FUZZ_CHECK(text.find_first_not_of("0123456789ABCDEF") == std::string::npos, detail());
  const std::size_t padding = text.size() - natural;
  FUZZ_CHECK(text.find_first_not_of('0') >= padding, detail());
  FUZZ_CHECK(byteloom::ParseInteger64("$" + text.substr(padding), kDefaultA) == value, detail());
  FUZZ_CHECK(natural == 1 || text[padding] != '0', detail());
}

void CheckValue(std::int64_t value, int digits) {
  CheckDecimalForm(value);
  CheckHexForms(value);
  CheckByteOrder(value);
  CheckDigitCount(value, digits);
  for (const int count : {-1, 0, 1, 15, 16, 17, 31, 32, 33, 40}) CheckDigitCount(value, count);
}

template <typename T>
T Load(const std::uint8_t* data, std::size_t size, std::size_t offset) {
  unsigned char bytes[sizeof(T)] = {};
  for (std::size_t i = 0; i < sizeof(T) && offset + i < size; ++i) bytes[i] = data[offset + i];
  T out;
  std::memcpy(&out, bytes, sizeof(T));
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckParse(text);
  CheckUnsignedParse(text);

  const std::int64_t parsed = byteloom::ParseInteger64(text, kDefaultA);
  const int digits = Load<std::int32_t>(data, size, 8);
  if (parsed == byteloom::ParseInteger64(text, kDefaultB)) CheckValue(parsed, digits);
  CheckValue(Load<std::int64_t>(data, size, 0), digits);
  return 0;
}
