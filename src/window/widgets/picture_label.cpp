#include "widgets/picture_label.h"

#include <QEvent>

#include "look/pictures/larger_pictures.h"

namespace byteloom {

void PictureLabel::SetPictures(const GroundPictures& pictures) {
  pictures_ = pictures;
  shown_.clear();
  ShowPicture();
}

void PictureLabel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::PaletteChange) ShowPicture();
  QLabel::changeEvent(event);
}

void PictureLabel::ShowPicture() {
  // The label inherits its parent's palette, so its Window colour is the
  // ground the parent fills behind it.
  const QString& path = PictureForGround(pictures_, palette().color(QPalette::Window));
  const qreal ratio = devicePixelRatioF();
  // Palette changes that keep the ground's side redraw nothing.
  if (path == shown_ && qFuzzyCompare(ratio, shownRatio_)) return;
  shown_ = path;
  shownRatio_ = ratio;
  setPixmap(LoadSharpPicture(path, ratio));
}

}  // namespace byteloom
