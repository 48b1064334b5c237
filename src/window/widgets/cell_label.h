// A coloured group cell. Click: the left button pressed on the cell and
// released within it. DblClick: raised by the second press; the release that
// follows it raises no click.
#pragma once

#include <QLabel>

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
  bool leftPressed_ = false;
};

}  // namespace byteloom
