/*
 * Loads a picture with its double-size version into one icon and, above a ratio of 1, lets QIcon
 * choose between them.
 */
#include "picture_sizes.h"

#include <QFileInfo>

#include "pictures.h"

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
  if (devicePixelRatio <= 1.0) return normal;
  // The size asked for is the normal picture's logical one; QIcon applies the ratio to it.
  return LoadPictureSizes(path).pixmap(normal.deviceIndependentSize().toSize(), devicePixelRatio);
}

}  // namespace byteloom
