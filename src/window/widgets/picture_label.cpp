#include "widgets/picture_label.h"

#include <QEvent>

#include "look/twice_size_pictures.h"

namespace byteloom {

void PictureLabel::SetPictures(const GroundPictures& pictures) {
  pictures_ = pictures;
  shown_.clear();
  ShowPictureForGround();
}

void PictureLabel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::PaletteChange) ShowPictureForGround();
  QLabel::changeEvent(event);
}

void PictureLabel::ShowPictureForGround() {
  // The label inherits its parent's palette, so its Window colour is the
  // ground the parent fills behind it.
  const QString& path = PictureForGround(pictures_, palette().color(QPalette::Window));
  if (path == shown_) return;  // palette changes that keep the ground's side redraw nothing
  shown_ = path;
  setPixmap(LoadSharpPicture(path, devicePixelRatioF()));
}

}  // namespace byteloom
