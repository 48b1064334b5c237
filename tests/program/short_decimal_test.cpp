// The bulk path's quick reading takes only what the decimal field's parse
// reads, and gives the parse's value for it: at the edges of its shape, with
// each byte that borders the digits, and in every position of an eight-digit run.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "conversion.h"
#include "short_decimal.h"

namespace byteloom {
namespace {

// The parse's value, or nothing where the quick reading must pass the text on.
std::optional<std::uint64_t> Parsed(const std::string& text, bool signedRange) {
  if (!signedRange) return TryParseUnsigned64(text);
  const std::optional<std::int64_t> value = TryParseInteger64(text);
  if (!value) return std::nullopt;
  return static_cast<std::uint64_t>(*value);
}

void ExpectReadAsTheParseReadsIt(const std::string& text, bool signedRange) {
  std::uint64_t bits = 0;
  if (ReadShortDecimal(text, signedRange, bits)) {
    EXPECT_EQ(std::optional(bits), Parsed(text, signedRange))
        << '"' << text << '"' << (signedRange ? " signed" : " unsigned");
  }
}

std::vector<std::string> Texts() {
  std::vector<std::string> texts = {
      "",         "-",         "0",          "-0",          "7",          "-7",
      "12345678", "-12345678", "123456789",  "00000000000000000000001",
      "999999999999999999",    "-999999999999999999",     "9999999999999999999",
      "9223372036854775807",   "-9223372036854775808",    "18446744073709551615",
      "18446744073709551616",  " 1",        "1 ",         "+1",         "--1",
      "$12345678",             "0x12345678",              "12345678\r",
  };
  // Every byte in every place of a run of eight and of the digits after it,
  // the neighbours of '0' and '9' among them.
  for (std::size_t at = 0; at < 11; ++at) {
    for (int byte = 0; byte < 256; ++byte) {
      std::string text = "12345678901";
      text[at] = static_cast<char>(byte);
      texts.push_back(text);
    }
  }
  return texts;
}

TEST(ShortDecimalTest, ReadsOnlyWhatTheParseReadsAndAsItReadsIt) {
  for (const std::string& text : Texts()) {
    ExpectReadAsTheParseReadsIt(text, true);
    ExpectReadAsTheParseReadsIt(text, false);
  }
}

TEST(ShortDecimalTest, TakesDigitsUpTo18BehindAMinusWhereSigned) {
  std::uint64_t bits = 0;
  EXPECT_TRUE(ReadShortDecimal("123456789012345678", true, bits));
  EXPECT_EQ(bits, 123456789012345678u);
  EXPECT_TRUE(ReadShortDecimal("-87654321", true, bits));
  EXPECT_EQ(bits, static_cast<std::uint64_t>(-87654321));
  EXPECT_TRUE(ReadShortDecimal("00000042", false, bits));
  EXPECT_EQ(bits, 42u);
  EXPECT_FALSE(ReadShortDecimal("1234567890123456789", true, bits));  // 19: left to the parse
  EXPECT_FALSE(ReadShortDecimal("-5", false, bits));
  EXPECT_FALSE(ReadShortDecimal("1234:678", true, bits));
}

}  // namespace
}  // namespace byteloom
