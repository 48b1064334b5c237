// Character codes as the key rules see them: what a key press types.
#pragma once

namespace byteloom {

// A typed character code; the key rules set it to 0 to discard it.
using KeyCode = char32_t;

inline constexpr KeyCode kBackspace = 8;
inline constexpr KeyCode kLineFeed = 10;  // Ctrl+Enter
inline constexpr KeyCode kEnter = 13;
inline constexpr KeyCode kEscape = 27;  // also Ctrl+[
inline constexpr KeyCode kFileSeparator = 28;  // Ctrl+backslash
inline constexpr KeyCode kGroupSeparator = 29;  // Ctrl+]
inline constexpr KeyCode kDelete = 127;  // Ctrl+Backspace

}  // namespace byteloom
