#include "look/pictures/picture_loading.h"

#include <QFileInfo>
#include <QImageReader>

namespace byteloom {

QPixmap LoadPicture(const QString& path) {
  QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
  reader.setAutoDetectImageFormat(false);
  return QPixmap::fromImage(reader.read());
}

}  // namespace byteloom
