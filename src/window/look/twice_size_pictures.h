// Pictures with a version at twice the size for screens whose device pixel
// ratio is above 1. The larger one lies beside the other in the resources,
// named as Qt names them: "@2x" before the suffix (and always a PNG), so
// ":/byteloom/logo.png" has ":/byteloom/logo@2x.png".
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace byteloom {

QString TwiceSizePath(const QString& path);

// The picture and, where there is one, its version at twice the size, for a
// window icon: Qt picks the size from it.
QIcon LoadPictureSizes(const QString& path);

// The picture as a widget on a screen of `devicePixelRatio` draws it: from the
// larger version above a ratio of 1, at the same size on screen.
QPixmap LoadSharpPicture(const QString& path, qreal devicePixelRatio);

}  // namespace byteloom
