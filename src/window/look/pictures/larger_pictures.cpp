#include "look/pictures/larger_pictures.h"

#include <QFileInfo>

#include "look/pictures/picture_loading.h"

namespace byteloom {
namespace {

constexpr int kLargerScales[] = {2, 3};

}  // namespace

QString LargerPicturePath(const QString& path, int scale) {
  const QFileInfo file(path);
  return file.path() + QLatin1Char('/') + file.completeBaseName() +
         QStringLiteral("@%1x.png").arg(scale);
}

QString SourcePicturePath(const QString& path, qreal devicePixelRatio) {
  QString source = path;
  if (devicePixelRatio <= 1.0) return source;
  for (const int scale : kLargerScales) {
    const QString larger = LargerPicturePath(path, scale);
    if (!QFileInfo::exists(larger)) continue;
    source = larger;
    if (scale >= devicePixelRatio) break;
  }
  return source;
}

QIcon LoadPictureSizes(const QString& path) {
  QIcon icon;
  icon.addPixmap(LoadPicture(path));
  for (const int scale : kLargerScales) {
    const QString larger = LargerPicturePath(path, scale);
    if (QFileInfo::exists(larger)) icon.addPixmap(LoadPicture(larger));
  }
  return icon;
}

QPixmap LoadSharpPicture(const QString& path, qreal devicePixelRatio) {
  const QPixmap normal = LoadPicture(path);
  const QString sourcePath = SourcePicturePath(path, devicePixelRatio);
  if (sourcePath == path) return normal;
  QPixmap source = LoadPicture(sourcePath);
  // Between ratios the larger picture is scaled to the screen's pixels here,
  // smoothly, rather than by the painter.
  const QSize pixels = (QSizeF(normal.size()) * devicePixelRatio).toSize();
  if (source.size() != pixels) {
    source = source.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  source.setDevicePixelRatio(devicePixelRatio);
  return source;
}

}  // namespace byteloom
