#include "look/pictures/ground_pictures.h"

#include "look/colours/readable_colour.h"

namespace byteloom {

const QString& PictureForGround(const GroundPictures& pictures, const QColor& ground) {
  if (pictures.dark.isEmpty() || !IsDarkGround(ground)) return pictures.light;
  return pictures.dark;
}

}  // namespace byteloom
