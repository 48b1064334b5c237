#include "look/field_palette.h"

#include <QColor>

#include "look/readable_colour.h"

namespace byteloom {
namespace {

// A background below this HSL lightness (of 255) is dark.
constexpr int kDarkBelowLightness = 128;

// Red that reads on the field's background, light or dark.
constexpr QRgb kRejectedTextOnDark = qRgb(255, 110, 110);
constexpr QRgb kRejectedTextOnLight = qRgb(200, 0, 0);
bool IsDark(const QColor& colour) { return colour.lightness() < kDarkBelowLightness; }

}  // namespace

QPalette FieldPalette(const QPalette& focused, bool rejected, bool selectionShown) {
  QPalette palette = focused;
  for (const auto group : {QPalette::Active, QPalette::Inactive}) {
    if (rejected) {
      // A selected rejected text is drawn inverted, in the ground's colour on
      // red, so the mark shows and the selection stands out from the field.
      const QColor base = focused.color(group, QPalette::Base);
      const QColor red(IsDark(base) ? kRejectedTextOnDark : kRejectedTextOnLight);
      const SelectionColours selected = MarkedSelectionColours(red, base);
      palette.setColor(group, QPalette::Text, red);
      palette.setColor(group, QPalette::HighlightedText, selected.text);
      palette.setColor(group, QPalette::Highlight, selected.ground);
    }
    if (!selectionShown) {
      palette.setColor(group, QPalette::Highlight, palette.color(group, QPalette::Base));
      palette.setColor(group, QPalette::HighlightedText, palette.color(group, QPalette::Text));
    }
  }
  return palette;
}

}  // namespace byteloom
