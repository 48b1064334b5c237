// The colour of the line that marks the field with the keyboard focus.
#pragma once

#include <QColor>

namespace byteloom {

// The layout's colour for a light or a dark field, moved until it is seen
// (kVisibleContrast) against both the field's ground and the window's.
QColor FocusLineColour(const QColor& fieldGround, const QColor& windowGround);

}  // namespace byteloom
