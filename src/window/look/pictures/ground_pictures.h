// A picture drawn twice, for the ground it stands on: once for light grounds
// and once for dark ones, where a white ground would show as a block.
#pragma once

#include <QColor>
#include <QString>

namespace byteloom {

struct GroundPictures {
  QString light;
  QString dark;  // empty: the light one stands on every ground
};

// The one of the two to draw on `ground`.
const QString& PictureForGround(const GroundPictures& pictures, const QColor& ground);

}  // namespace byteloom
