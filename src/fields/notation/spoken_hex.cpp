#include "spoken_hex.h"

#include <algorithm>

#include "unicode_text.h"

namespace byteloom {
namespace {

constexpr std::size_t kGroupSize = 4;

char32_t UpperCase(char32_t c) { return c >= U'a' && c <= U'z' ? c - U'a' + U'A' : c; }

// The run's length when it is long enough to be counted, else 0.
std::size_t Counted(std::size_t run) { return run >= kCountedZeroRun ? run : 0; }

void AppendPart(std::u16string& text, std::u16string_view part, const SpokenHexWords& words) {
  if (!text.empty()) text += words.then;
  text += part;
}

void AppendZeros(std::u16string& text, std::size_t zeros, const SpokenHexWords& words) {
  if (zeros != 0) AppendPart(text, words.zeros(zeros), words);
}

}  // namespace

SpokenHex SpeakHex(std::u16string_view hex, std::u16string_view pausedLetters) {
  std::u32string characters;
  for (std::size_t at = 0; at < hex.size();) characters += UpperCase(NextFromUtf16(hex, at));

  const std::size_t lead = std::min(characters.find_first_not_of(U'0'), characters.size());
  // A text of zeros alone is one run, counted as leading zeros.
  const std::size_t trail = lead == characters.size()
                                ? 0
                                : characters.size() - 1 - characters.find_last_not_of(U'0');
  SpokenHex spoken{Counted(lead), {}, Counted(trail)};

  const std::size_t end = characters.size() - spoken.trailingZeros;
  for (std::size_t i = spoken.leadingZeros; i < end; ++i) {
    if (i > spoken.leadingZeros) {
      const bool groupEnds = i % kGroupSize == 0;
      const char32_t before = characters[i - 1];
      const bool paused = before < 0x80 && pausedLetters.find(static_cast<char16_t>(before)) !=
                                               std::u16string_view::npos;
      spoken.digits += groupEnds || paused ? u", " : u" ";
    }
    AppendUtf16(spoken.digits, characters[i]);
  }
  return spoken;
}

std::u16string SpokenHexText(std::u16string_view hex, const SpokenHexWords& words) {
  const SpokenHex spoken = SpeakHex(hex, words.pausedLetters);
  std::u16string text;
  AppendZeros(text, spoken.leadingZeros, words);
  if (!spoken.digits.empty()) AppendPart(text, spoken.digits, words);
  AppendZeros(text, spoken.trailingZeros, words);
  return text;
}

}  // namespace byteloom
