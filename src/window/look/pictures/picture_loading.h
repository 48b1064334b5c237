// Pictures from the program's resources.
#pragma once

#include <QPixmap>
#include <QString>

namespace byteloom {

// Decodes a picture in the format its name ends with. Letting Qt guess the
// format would load every image-format plug-in during start-up.
QPixmap LoadPicture(const QString& path);

}  // namespace byteloom
