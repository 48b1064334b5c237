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
  std::size_t lastSpace = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    ++column;
    if (IsSpace(text[i])) breakable = true, lastSpace = i;
    std::size_t breakAt = 0;
    std::size_t next = 0;
    bool breaks = true;
    if (column > width && breakable) {
      breakAt = lastSpace, next = lastSpace + 1;  // after the last space that fits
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
    column = 0;
    breakable = false;
    lineStart = next;
    if (lineStart < text.size() && IsSpace(text[lineStart])) ++lineStart;  // no line starts with a space
    i = lineStart;
  }
  while (nameAt < name.size()) {
    startLine(false);
    out += '\n';
  }
  return out;
}

}  // namespace byteloom
