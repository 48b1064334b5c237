// The four conversions between a signed 64-bit value and its text forms.
// Plain standard C++: no toolkit, no state, no exceptions, defined for every input.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace byteloom {

// Reads an integer: leading spaces, one optional sign, an optional hexadecimal
// prefix ("$", "x", "X", "0x", "0X") behind the sign, then digits of the radix
// and nothing else. The text ends at its first NUL. Decimal must fit the signed
// 64-bit range; hexadecimal may have up to 16 significant digits, read as a
// two's-complement pattern (negated modulo 2^64 under "-"). Any other text
// gives defaultValue.
std::int64_t ParseInteger64(std::string_view text, std::int64_t defaultValue);

// The same reading, with no value for a text that is not a number.
std::optional<std::int64_t> TryParseInteger64(std::string_view text);

// The same reading with decimal digits taken as unsigned: from 0 to
// 18446744073709551615, and no "-" before them. Hexadecimal reads as above.
std::optional<std::uint64_t> TryParseUnsigned64(std::string_view text);

// Signed decimal, no leading zeros, "-" only for negative values.
std::string FormatDecimal64(std::int64_t value);

// Unsigned decimal, no leading zeros.
std::string FormatUnsigned64(std::uint64_t value);

// The 64-bit pattern in upper-case hexadecimal, zero-padded in front up to
// `digits` characters. A count above 32 (or below 0) pads nothing; a longer
// result is never cut.
std::string FormatHex64(std::int64_t value, int digits);

// The same three forms appended to `out`, for writers of many values that
// reuse one buffer.
void AppendDecimal64(std::string& out, std::int64_t value);
void AppendUnsigned64(std::string& out, std::uint64_t value);
void AppendHex64(std::string& out, std::int64_t value, int digits);

// The value with its eight bytes in reverse order.
std::int64_t ReverseByteOrder(std::int64_t value);

}  // namespace byteloom
