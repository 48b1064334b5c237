// The window's fonts: a Song face as on the desktop the layout was drawn for,
// with the nearest installed one standing in.
#pragma once

#include <QFont>

#include "form_layout.h"

namespace byteloom {

QFont FormFont();
// The fields' font, spaced so that every digit is exactly 7 px wide and the
// group cells line up over their four digits.
QFont FieldFont();
QFont FontFor(layout::FontRole role);

}  // namespace byteloom
