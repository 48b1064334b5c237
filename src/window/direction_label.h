// The direction indicator. Its caption is its state: "6" after typing in the
// decimal field (drawn as an arrow down, towards the hexadecimal fields), "5"
// after typing in a hexadecimal field (an arrow up). It fits its size to the
// symbol and keeps its top-left corner.
#pragma once

#include <QString>
#include <QWidget>

#include "entry_field.h"

namespace byteloom {

class DirectionLabel : public QWidget, public DirectionIndicator {
  Q_OBJECT

 public:
  explicit DirectionLabel(QWidget* parent = nullptr);

  QString caption() const { return caption_; }
  QString symbol() const;
  void SetCaption(const FieldText& caption) override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void fitToSymbol();

  QString caption_;
};

}  // namespace byteloom
