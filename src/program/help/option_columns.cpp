#include "option_columns.h"

#include "unicode_text.h"

namespace byteloom {
namespace {

// TOOLKIT-MIMIC(measured on Qt 6.4): QCommandLineParser's help layout, which
// --help has always had.
constexpr std::size_t kLineWidth = 79;

std::u32string Decoded(std::string_view text) {
  std::u32string out;
  for (std::size_t at = 0; at < text.size();) out += NextFromUtf8(text, at);
  return out;
}

void AppendEncoded(std::string& out, std::u32string_view text) {
  for (const char32_t c : text) AppendUtf8(out, c);
}

// Unicode's white space where a line may break: not the no-break spaces
// (U+00A0, U+2007, U+202F), which French puts before its colons.
bool IsSpace(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A && c != 0x2007) || c == 0x2028 || c == 0x2029 ||
         c == 0x205F || c == 0x3000;
}

// The columns a character takes on a terminal: two for East Asian wide and
// full-width characters (ideographs, kana, hangul, full-width forms), one
// for the rest.
std::size_t Columns(char32_t c) {
  const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) ||
                    (c >= 0x3041 && c <= 0x33FF) || (c >= 0x3400 && c <= 0x4DBF) ||
                    (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
                    (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
                    (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
                    (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
  return wide ? 2 : 1;
}

// Punctuation that closes a phrase, which no line may start with: a line
// breaks between two wide characters (where Chinese and Japanese have no
// spaces) but not before these.
bool ClosesPhrase(char32_t c) {
  constexpr std::u32string_view kClosing = U"、。，．：；！？）」』】〕〉》ー";
  return kClosing.find(c) != std::u32string_view::npos;
}

}  // namespace

std::string OptionEntry(std::string_view names, std::size_t namesWidth,
                        std::string_view description) {
  const std::u32string text = Decoded(description);
  const std::u32string name = Decoded(names);
  std::size_t nameAt = 0;
  std::string out;
  // The next piece of the names, as wide as the column.
  const auto startLine = [&](bool padded) {
    const std::u32string piece = name.substr(std::min(nameAt, name.size()), namesWidth);
    nameAt += piece.size();
    out += "  ";
    AppendEncoded(out, piece);
    if (padded) out.append(namesWidth - std::min(namesWidth, piece.size()), ' ') += ' ';
  };
  const std::size_t width = kLineWidth - (2 + namesWidth + 1);
  std::size_t lineStart = 0;
  std::size_t column = 0;
  bool breakable = false;
  // Where the line ends and the next starts if it breaks at the last
  // opportunity: a space, which neither keeps, or between wide characters.
  std::size_t lastBreak = 0;
  std::size_t lastResume = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    column += Columns(text[i]);
    if (IsSpace(text[i])) {
      breakable = true, lastBreak = i, lastResume = i + 1;
    } else if (i > lineStart && Columns(text[i]) == 2 && Columns(text[i - 1]) == 2 &&
               !ClosesPhrase(text[i])) {
      breakable = true, lastBreak = i, lastResume = i;
    }
    std::size_t breakAt = 0;
    std::size_t next = 0;
    bool breaks = true;
    if (column > width && breakable) {
      breakAt = lastBreak, next = lastResume;  // at the last opportunity that fits
    } else if ((column > width - 1 && !breakable) || i == text.size() - 1) {
      breakAt = i + 1, next = i + 1;  // no space to break at, or the end
    } else if (text[i] == U'\n') {
      breakAt = i, next = i + 1;
    } else {
      breaks = false;
    }
    if (!breaks) continue;
    startLine(true);
    AppendEncoded(out, std::u32string_view(text).substr(lineStart, breakAt - lineStart));
    out += '\n';
    breakable = false;
    lineStart = next;
    if (lineStart < text.size() && IsSpace(text[lineStart])) ++lineStart;  // no line starts with a space
    i = lineStart;
    // The loop goes on after the line's first character, whose column the
    // toolkit's layout never counted; a wide one's second column counts.
    column = i < text.size() ? Columns(text[i]) - 1 : 0;
  }
  // A line break just before the last character leaves it past the loop.
  if (lineStart < text.size()) {
    startLine(true);
    AppendEncoded(out, std::u32string_view(text).substr(lineStart));
    out += '\n';
  }
  while (nameAt < name.size()) {
    startLine(false);
    out += '\n';
  }
  return out;
}

}  // namespace byteloom
