#include "look/colours/focus_line_colour.h"

#include "layout/form_layout.h"
#include "look/colours/readable_colour.h"

namespace byteloom {

QColor FocusLineColour(const QColor& fieldGround, const QColor& windowGround) {
  const layout::Rgb& wanted = IsDarkGround(fieldGround) ? layout::kFocusLine.onDarkField
                                                        : layout::kFocusLine.onLightField;
  return ColourWithContrastOnBoth(QColor(wanted.red, wanted.green, wanted.blue), fieldGround,
                                  windowGround, kVisibleContrast);
}

}  // namespace byteloom
