// A picture drawn for the ground it stands on: the parent's background, which
// shows through the label. When the palette changes (a theme switched while
// the window is open) it takes the picture for the new ground.
#pragma once

#include <QLabel>

#include "look/ground_pictures.h"

namespace byteloom {

class PictureLabel : public QLabel {
  Q_OBJECT

 public:
  using QLabel::QLabel;

  void SetPictures(const GroundPictures& pictures);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void ShowPictureForGround();

  GroundPictures pictures_;
  QString shown_;
};

}  // namespace byteloom
