// A picture drawn for the ground it stands on: the parent's background, which
// shows through the label. When the palette changes (a theme switched while
// the window is open) it takes the picture for the new ground, and on a screen
// of another ratio (ScreenLook) the picture's size for that screen.
#pragma once

#include <QLabel>

#include "look/pictures/ground_pictures.h"

namespace byteloom {

class PictureLabel : public QLabel {
  Q_OBJECT

 public:
  using QLabel::QLabel;

  void SetPictures(const GroundPictures& pictures);
  // Shows the picture for the ground and the screen's ratio, unless it shows already.
  void ShowPicture();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  GroundPictures pictures_;
  QString shown_;
  qreal shownRatio_ = 0;
};

}  // namespace byteloom
