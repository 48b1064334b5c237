// A hexadecimal form written the way another program or a source file takes it.
#pragma once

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

// `digits`, a field's 16 digits, in `style`; its bytes in the order they come.
std::string StyledHex(std::string_view digits, HexStyle style);
// The same, appended to `out`.
void AppendStyledHex(std::string& out, std::string_view digits, HexStyle style);

}  // namespace byteloom
