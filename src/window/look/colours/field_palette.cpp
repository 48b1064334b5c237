#include "look/colours/field_palette.h"

#include <QColor>

#include "layout/form_layout.h"
#include "look/colours/readable_colour.h"

namespace byteloom {

QPalette FieldPalette(const QPalette& focused, bool rejected, bool selectionShown) {
  QPalette palette = focused;
  for (const auto group : {QPalette::Active, QPalette::Inactive}) {
    if (rejected) {
      // A selected rejected text is drawn inverted, in the ground's colour on
      // red, so the mark shows and the selection stands out from the field.
      const QColor base = focused.color(group, QPalette::Base);
      const layout::Rgb& wanted = IsDarkGround(base) ? layout::kRejectionMark.onDarkField
                                                     : layout::kRejectionMark.onLightField;
      const QColor red(wanted.red, wanted.green, wanted.blue);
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
