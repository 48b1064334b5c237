/*
 * Turns a cell's mouse events into its two signals, with click_ carrying the press over to the
 * release that follows.
 */
#include "widgets/cell_label.h"

#include <QMouseEvent>

namespace byteloom {

void CellLabel::mousePressEvent(QMouseEvent* event) { click_.Press(*event); }

void CellLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (click_.Release(*event, *this)) emit Click(this);
}

void CellLabel::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  click_.Forget();
  emit DblClick(this);
}

}  // namespace byteloom
