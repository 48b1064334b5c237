#include "look/field_palette.h"

#include <QColor>

namespace byteloom {
namespace {

// A background below this HSL lightness (of 255) is dark.
constexpr int kDarkBelowLightness = 128;

// Red that reads on the field's background, light or dark.
constexpr QRgb kRejectedTextOnDark = qRgb(255, 110, 110);
constexpr QRgb kRejectedTextOnLight = qRgb(200, 0, 0);
// A selected rejected text keeps its red on a faint red ground instead of the
// usual highlight, so the mark shows while the commit has it selected.
constexpr QRgb kRejectedHighlightOnDark = qRgb(90, 30, 30);
constexpr QRgb kRejectedHighlightOnLight = qRgb(255, 220, 220);

bool IsDark(const QColor& colour) { return colour.lightness() < kDarkBelowLightness; }

}  // namespace

QPalette FieldPalette(const QPalette& focused, bool rejected, bool selectionShown) {
  QPalette palette = focused;
  for (const auto group : {QPalette::Active, QPalette::Inactive}) {
    if (rejected) {
      const bool dark = IsDark(focused.color(group, QPalette::Base));
      const QColor red(dark ? kRejectedTextOnDark : kRejectedTextOnLight);
      palette.setColor(group, QPalette::Text, red);
      palette.setColor(group, QPalette::HighlightedText, red);
      palette.setColor(group, QPalette::Highlight,
                       QColor(dark ? kRejectedHighlightOnDark : kRejectedHighlightOnLight));
    }
    if (!selectionShown) {
      palette.setColor(group, QPalette::Highlight, palette.color(group, QPalette::Base));
      palette.setColor(group, QPalette::HighlightedText, palette.color(group, QPalette::Text));
    }
  }
  return palette;
}

}  // namespace byteloom
