// Reading and writing characters in UTF-16 and UTF-8, and escaping a character
// for a message: the one place that knows how code points are spelt in units.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace byteloom {

constexpr bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
constexpr bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// What a byte that is not UTF-8 stands for, as the toolkit would show it.
constexpr char32_t kReplacementCharacter = 0xFFFD;

// Decodes the character at `at`, moving past it: a surrogate pair as one
// character, half of a pair on its own as that unit, so callers can drop it.
char32_t NextFromUtf16(std::u16string_view text, std::size_t& at);

// Decodes one UTF-8 sequence at `at`, moving past it; a malformed sequence
// (a stray continuation byte, an overlong form, a surrogate, beyond U+10FFFF,
// cut short) decodes as one U+FFFD and moves one byte on.
char32_t NextFromUtf8(std::string_view text, std::size_t& at);

// Appends a character (at most U+10FFFF) in UTF-16: beyond 16 bits as a pair.
void AppendUtf16(std::u16string& out, char32_t code);

// Appends a character (at most U+10FFFF) in UTF-8.
void AppendUtf8(std::string& out, char32_t code);

// Appends a character as a readable escape: \xHH below U+0080, \uHHHH (or more
// digits beyond 16 bits) above.
void AppendEscaped(std::string& out, char32_t code);

}  // namespace byteloom
