// A coloured group cell. Click: the left button pressed on the cell and
// released within it. DblClick: raised by the second press; the release that
// follows it raises no click.
#pragma once

#include <QLabel>

#include "widgets/left_click.h"

namespace byteloom {

class CellLabel : public QLabel {
  Q_OBJECT

 public:
  using QLabel::QLabel;

 signals:
  void Click(QObject* Sender);
  void DblClick(QObject* Sender);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  LeftClick click_;
};

}  // namespace byteloom
