#include "widgets/link_label.h"

#include <QPainter>

#include <algorithm>

namespace byteloom {

void LinkLabel::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  const int textWidth = std::min(fontMetrics().horizontalAdvance(text()), width());
  if (textWidth <= 0) return;
  QPainter painter(this);
  painter.setPen(palette().color(foregroundRole()));
  const int lastRow = height() - 1;
  painter.drawLine(0, lastRow, textWidth - 1, lastRow);
}

}  // namespace byteloom
