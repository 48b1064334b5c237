// A second, deliberately plain reading of integer text for the parse fuzzer to
// compare against: range limits are decided by comparing digit strings, not by
// the accumulator, so a slip in either shows as a disagreement.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace byteloom::fuzzing {

// The value the text denotes, or nothing when the text is not a number.
inline std::optional<std::int64_t> ReferenceValue(std::string_view text) {
  const std::string_view whole = text.substr(0, text.find('\0'));
  std::size_t at = 0;
  while (at < whole.size() && whole[at] == ' ') ++at;

  bool negative = false;
  if (at < whole.size() && (whole[at] == '+' || whole[at] == '-')) {
    negative = whole[at] == '-';
    ++at;
  }

  bool hex = false;
  const std::string_view prefix = whole.substr(at);
  if (prefix.starts_with('$') || prefix.starts_with('x') || prefix.starts_with('X')) {
    hex = true;
    at += 1;
  } else if (prefix.starts_with("0x") || prefix.starts_with("0X")) {
    hex = true;
    at += 2;
  }

  const std::string_view digits = whole.substr(at);
  if (digits.empty()) return std::nullopt;
  const std::string_view alphabet = hex ? "0123456789ABCDEFabcdef" : "0123456789";
  if (digits.find_first_not_of(alphabet) != std::string_view::npos) return std::nullopt;

  std::string significant(digits.substr(std::min(digits.find_first_not_of('0'), digits.size())));
  if (hex) {
    if (significant.size() > 16) return std::nullopt;
  } else {
    // Same-length digit strings compare like their numbers.
    const std::string limit = negative ? "9223372036854775808" : "9223372036854775807";
    if (significant.size() > limit.size()) return std::nullopt;
    if (significant.size() == limit.size() && significant > limit) return std::nullopt;
  }

  std::uint64_t magnitude = 0;
  for (const char c : significant) {
    const std::size_t digit = alphabet.find(c);
    magnitude = magnitude * (hex ? 16 : 10) + (digit < 16 ? digit : digit - 6);
  }
  return static_cast<std::int64_t>(negative ? 0 - magnitude : magnitude);
}

}  // namespace byteloom::fuzzing
