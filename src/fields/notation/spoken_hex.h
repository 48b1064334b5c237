// How hexadecimal digits are written for a speech synthesizer. Written as the
// fields show them, "0000000000001234" is read as a number ("one thousand two
// hundred thirty-four") and "EFCDAB89" as a word; spoken, each digit and
// letter is a word of its own, and a long run of zeros at either end is a
// count: "12 zeros, then 1 2 3 4".
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace byteloom {

// Zeros at either end of a text are counted from a run of this many on; a
// shorter run is as quick to hear digit by digit.
inline constexpr std::size_t kCountedZeroRun = 4;

// English synthesizers read a lone A before a word as the article.
inline constexpr std::u16string_view kEnglishPausedLetters = u"A";

struct SpokenHex {
  std::size_t leadingZeros;   // to be said as a count; 0 when not counted
  std::u16string digits;      // what lies between, one character a word
  std::size_t trailingZeros;  // to be said as a count; 0 when not counted
};

// `hex` as a synthesizer should read it. Between the counted zeros each
// character stands alone, upper case, separated by spaces; the text's groups
// of 4 (counted from its first character, as the cells mark them) end in a
// comma: "0123456789ABCDEF" gives "0 1 2 3, 4 5 6 7, 8 9 A, B, C D E F".
// A letter of `pausedLetters` with a character behind it in its group takes a
// comma too: a voice reads it as a word of its language there (English the
// article a, Portuguese the conjunction e). A text of zeros alone is all
// leading zeros.
SpokenHex SpeakHex(std::u16string_view hex,
                   std::u16string_view pausedLetters = kEnglishPausedLetters);

// The words a spoken text is put together with, in the listener's language:
// `zeros` words a run of that many zeros (a function, as the noun's form
// follows the count in many languages: 4 нуля but 5 нулей), `then` stands
// between the parts, and `pausedLetters` are the letters its voice takes for
// words (SpeakHex). The window gives them in the user's language.
struct SpokenHexWords {
  std::function<std::u16string(std::size_t count)> zeros;
  std::u16string_view then;
  std::u16string_view pausedLetters = kEnglishPausedLetters;
};

// `hex` as a synthesizer should read it, in those words: "12 zeros, then
// 1 2 3 4"; empty for an empty text.
std::u16string SpokenHexText(std::u16string_view hex, const SpokenHexWords& words);

}  // namespace byteloom
