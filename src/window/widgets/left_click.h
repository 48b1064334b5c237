// A click: the left button pressed on a widget and released within it. The
// cells and the fields raise their Click signal by this one rule.
#pragma once

#include <QMouseEvent>
#include <QWidget>

namespace byteloom {

class LeftClick {
 public:
  void Press(const QMouseEvent& event) {
    if (event.button() == Qt::LeftButton) pressed_ = true;
  }

  // Whether this release ends a click on `widget`.
  bool Release(const QMouseEvent& event, const QWidget& widget) {
    if (event.button() != Qt::LeftButton) return false;
    const bool click = pressed_ && widget.rect().contains(event.position().toPoint());
    pressed_ = false;
    return click;
  }

  // A double click's second press: the release after it ends no click.
  void Forget() { pressed_ = false; }

 private:
  bool pressed_ = false;
};

}  // namespace byteloom
