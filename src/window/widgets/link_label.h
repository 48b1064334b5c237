// A label shown as a web address: its text in the label's text colour with a
// one-pixel underline on the label's last row, broken a pixel either side of
// the tails that reach into that row. The font's own underline lies below a
// 12 px label's bottom edge and would be clipped away.
#pragma once

#include <QLabel>

namespace byteloom {

class LinkLabel : public QLabel {
  Q_OBJECT

 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace byteloom
