// The mark of the field that has the keyboard focus: a line along the field's
// bottom edge, inside it, so that it shows with the caret off and nothing
// selected, covers no digit, and changes no pixel outside the field.
#pragma once

#include <QRect>
#include <QSize>

class QWidget;

namespace byteloom {

// Where the line lies, in the field's coordinates.
QRect FocusLineRect(const QSize& field);

// Draws the line over what the field has painted.
void PaintFocusLine(QWidget& field);

}  // namespace byteloom
