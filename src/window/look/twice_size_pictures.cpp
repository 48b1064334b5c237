/*
 * Finds a picture's double-size version by its name and loads it for icons and for scaled screens.
 * LoadSharpPicture takes the size on screen from the normal picture and only the detail from the
 * larger one.
 */
#include "look/twice_size_pictures.h"

#include <QFileInfo>

#include "look/picture_loading.h"

namespace byteloom {

QString TwiceSizePath(const QString& path) {
  const QFileInfo file(path);
  return file.path() + QLatin1Char('/') + file.completeBaseName() + QStringLiteral("@2x.png");
}

QIcon LoadPictureSizes(const QString& path) {
  QIcon icon;
  icon.addPixmap(LoadPicture(path));
  const QString twice = TwiceSizePath(path);
  if (QFileInfo::exists(twice)) icon.addPixmap(LoadPicture(twice));
  return icon;
}

QPixmap LoadSharpPicture(const QString& path, qreal devicePixelRatio) {
  const QPixmap normal = LoadPicture(path);
  const QString twicePath = TwiceSizePath(path);
  if (devicePixelRatio <= 1.0 || !QFileInfo::exists(twicePath)) return normal;
  QPixmap twice = LoadPicture(twicePath);
  // Between ratios the larger picture is scaled to the screen's pixels here,
  // smoothly, rather than by the painter.
  const QSize pixels = (QSizeF(normal.size()) * devicePixelRatio).toSize();
  // A normal picture 100 pixels wide at a ratio of 1.5 needs 150, so its 200-pixel version is
  // scaled down; at 2 it is used unscaled.
  if (twice.size() != pixels) {
    twice = twice.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  twice.setDevicePixelRatio(devicePixelRatio);
  return twice;
}

}  // namespace byteloom
