// A hexadecimal form written the way another program or a source file takes it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace byteloom {

enum class HexStyle {
  Plain,     // 00000000000000FF, as the fields show it
  Prefixed,  // 0x00000000000000FF
  Bytes,     // 00 00 00 00 00 00 00 FF
  CArray,    // {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF}
  Escaped,   // \x00\x00\x00\x00\x00\x00\x00\xFF
};

// The 16 upper-case digits of a 64-bit pattern, most significant first: a
// hexadecimal field's digits for that pattern. Written at `out` (the end is
// returned), or appended.
inline constexpr std::size_t kHexDigitsWritten = 16;
char* WriteHexDigits(char* out, std::uint64_t bits);
void AppendHexDigits(std::string& out, std::uint64_t bits);

// `digits`, a field's 16 digits, in `style`; its bytes in the order they come.
std::string StyledHex(std::string_view digits, HexStyle style);
// The same, appended to `out`.
void AppendStyledHex(std::string& out, std::string_view digits, HexStyle style);

}  // namespace byteloom
