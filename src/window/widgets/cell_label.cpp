#include "widgets/cell_label.h"

#include <QMouseEvent>

namespace byteloom {

void CellLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) leftPressed_ = true;
}

void CellLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const bool click = leftPressed_ && rect().contains(event->position().toPoint());
  leftPressed_ = false;
  if (click) emit Click(this);
}

void CellLabel::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  leftPressed_ = false;
  emit DblClick(this);
}

}  // namespace byteloom
