#include "look/colours/readable_colour.h"

#include <algorithm>

#include "look/colours/linear_channels.h"

namespace byteloom {
namespace {

int Mix(int from, int to, int share) { return from + (to - from) * share / 255; }

}  // namespace

double RelativeLuminance(const QColor& colour) {
  const QColor rgb = colour.toRgb();
  return 0.2126 * kLinearChannels[rgb.red()] + 0.7152 * kLinearChannels[rgb.green()] +
         0.0722 * kLinearChannels[rgb.blue()];
}

double ContrastRatio(const QColor& first, const QColor& second) {
  const double a = RelativeLuminance(first);
  const double b = RelativeLuminance(second);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

bool IsDarkGround(const QColor& ground) {
  return ContrastRatio(Qt::white, ground) > ContrastRatio(Qt::black, ground);
}

QColor ReadableTextColour(const QColor& wanted, const QColor& background) {
  return ColourWithContrast(wanted, background, kReadableContrast);
}

QColor ColourWithContrast(const QColor& wanted, const QColor& background, double contrast) {
  const QColor from = wanted.toRgb();
  const int target = RelativeLuminance(background) < RelativeLuminance(from) ? 255 : 0;
  QColor mixed = from;
  for (int share = 0; share <= 255; ++share) {
    mixed = QColor(Mix(from.red(), target, share), Mix(from.green(), target, share),
                   Mix(from.blue(), target, share));
    if (ContrastRatio(mixed, background) >= contrast) break;
  }
  return mixed;
}

QColor ColourWithContrastOnBoth(const QColor& wanted, const QColor& first, const QColor& second,
                                double contrast) {
  const QColor from = wanted.toRgb();
  const auto leastContrast = [&](const QColor& colour) {
    return std::min(ContrastRatio(colour, first), ContrastRatio(colour, second));
  };
  for (int share = 0; share <= 255; ++share) {
    for (const int target : {0, 255}) {
      const QColor mixed(Mix(from.red(), target, share), Mix(from.green(), target, share),
                         Mix(from.blue(), target, share));
      if (leastContrast(mixed) >= contrast) return mixed;
    }
  }
  const QColor black(Qt::black);
  const QColor white(Qt::white);
  return leastContrast(black) > leastContrast(white) ? black : white;
}

SelectionColours MarkedSelectionColours(const QColor& mark, const QColor& fieldGround) {
  const QColor ground = ColourWithContrast(mark, fieldGround, kVisibleContrast);
  const QColor text = ReadableTextColour(fieldGround, ground);
  if (ContrastRatio(text, ground) >= kReadableContrast) return {ground, text};
  // A ground moved just off the field's leaves the field's side too little
  // room; black or white on the other side reaches 4.5:1 on any ground.
  const QColor black(Qt::black);
  const QColor white(Qt::white);
  return {ground, ContrastRatio(black, ground) > ContrastRatio(white, ground) ? black : white};
}

}  // namespace byteloom
