// The direction indicator. It shows which side was typed in last: an arrow
// down after typing in the decimal field (towards the hexadecimal fields), an
// arrow up after typing in a hexadecimal field. Its caption ("6" or "5") is
// that state as text. It fits its size to the arrow and keeps its top-left corner.
#pragma once

#include <QString>
#include <QWidget>

#include "entry_field.h"

namespace byteloom {

class DirectionLabel : public QWidget, public DirectionIndicator {
  Q_OBJECT

 public:
  explicit DirectionLabel(QWidget* parent = nullptr);

  void ShowDirection(Direction direction) override;
  Direction Shown() const { return direction_; }
  QString Caption() const;
  QString Symbol() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void FitToSymbol();

  Direction direction_ = Direction::None;
};

}  // namespace byteloom
