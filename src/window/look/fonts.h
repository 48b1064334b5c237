// The window's fonts, built into the program so that it looks the same on
// every system: a Song face for all text, drawn from its embedded bitmaps
// (crisp black strokes at 12 and 13 px), and a face with the indicator's arrows.
#pragma once

#include <QFont>

#include "layout/form_layout.h"

namespace byteloom {

QFont FormFont();
// The fields' font, spaced so that every digit is exactly 7 px wide and the
// group cells line up over their four digits.
QFont FieldFont();
QFont FontFor(layout::FontRole role);
// The indicator's arrows at the layout's size, before any fit to their ink.
QFont IndicatorFont();

}  // namespace byteloom
