#include "line_field/focus_line.h"

#include <QPainter>
#include <QPalette>
#include <QWidget>

#include "layout/form_layout.h"
#include "look/colours/focus_line_colour.h"

namespace byteloom {

QRect FocusLineRect(const QSize& field) {
  const int thickness = layout::kFocusLine.thickness;
  return QRect(0, field.height() - thickness, field.width(), thickness);
}

void PaintFocusLine(QWidget& field) {
  const QPalette& palette = field.palette();
  QPainter painter(&field);
  painter.fillRect(FocusLineRect(field.size()),
                   FocusLineColour(palette.color(QPalette::Base), palette.color(QPalette::Window)));
}

}  // namespace byteloom
