// Pictures with versions at two and three times the size, for screens whose
// device pixel ratio is above 1. A larger one lies beside the other in the
// resources, named as Qt names them: "@2x" or "@3x" before the suffix (and
// always a PNG), so ":/byteloom/logo.png" has ":/byteloom/logo@3x.png".
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace byteloom {

// The path of the version at `scale` times the size (2 or 3).
QString LargerPicturePath(const QString& path, int scale);

// The picture a screen of `devicePixelRatio` takes its pixels from: the
// picture itself at a ratio of 1 or below, else the smallest larger version
// that has at least as many pixels as the screen wants (so that it is only
// ever scaled down), else the largest there is.
QString SourcePicturePath(const QString& path, qreal devicePixelRatio);

// The picture and its larger versions, for a window icon: Qt picks the size
// from them.
QIcon LoadPictureSizes(const QString& path);

// The picture as a widget on a screen of `devicePixelRatio` draws it, from
// its source for that ratio, at the same size on screen.
QPixmap LoadSharpPicture(const QString& path, qreal devicePixelRatio);

}  // namespace byteloom
