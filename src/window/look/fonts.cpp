#include "look/fonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QString>

namespace byteloom {
namespace {

// Families of the fonts in the program's resources (made by
// scripts/make-font-subsets.py); names of their own, so that Qt never
// substitutes an installed face of the same name.
const QString kSongFamily = QStringLiteral("Byteloom Song");
const QString kArrowFamily = QStringLiteral("Byteloom Arrows");

// Once per program, before the first font is made from them.
void RegisterBuiltInFonts() {
  [[maybe_unused]] static const bool registered = [] {
    for (const char* file : {":/byteloom/fonts/ByteloomSong.ttf", ":/byteloom/fonts/ByteloomArrows.ttf"}) {
      QFontDatabase::addApplicationFont(QString::fromLatin1(file));
    }
    return true;
  }();
}

QFont BuiltInFont(const QString& family, int pixels) {
  RegisterBuiltInFonts();
  QFont font(family);
  font.setPixelSize(pixels);
  return font;
}

QFont SongFont(int pixels) {
  QFont font = BuiltInFont(kSongFamily, pixels);
  // Without antialiasing Qt draws the face's bitmaps for 11 to 16 px: one-pixel
  // black strokes instead of pale grey outlines.
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

}  // namespace

QFont FormFont() { return SongFont(layout::kFormFontPixels); }

QFont FieldFont() {
  QFont font = SongFont(layout::kFieldFontPixels);
  const qreal digitWidth = QFontMetricsF(font).horizontalAdvance(QLatin1Char('0'));
  font.setLetterSpacing(QFont::AbsoluteSpacing, layout::kFieldDigitWidth - digitWidth);
  return font;
}

QFont FontFor(layout::FontRole role) {
  return role == layout::FontRole::Field ? FieldFont() : FormFont();
}

QFont IndicatorFont() { return BuiltInFont(kArrowFamily, layout::kIndicatorPixels); }

}  // namespace byteloom
