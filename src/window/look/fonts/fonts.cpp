#include "look/fonts/fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QResource>
#include <QString>
#include <QStringList>

#include "application/user_language.h"

namespace byteloom {
namespace {

// Families of the fonts in the program's resources (made by
// scripts/make-font-subsets.py); names of their own, so that Qt never
// substitutes an installed face of the same name.
const QString kSongFamily = QStringLiteral("Byteloom Song");
const QString kArrowFamily = QStringLiteral("Byteloom Arrows");

void RegisterFace(const QString& file) {
  // The faces are read where the resources lie in the program's image: a
  // resource stored uncompressed comes without a copy, which loading the
  // file would make on the heap, the whole face at once.
  QFontDatabase::addApplicationFontFromData(QResource(file).uncompressedData());
}

// A language written in other forms than the Song face's (Japanese,
// Traditional Chinese) has a face of its own, ByteloomLanguage-LANG.ttf, of the
// family "Byteloom Language LANG": its file and family, or empty ones.
struct LanguageFace {
  QString file;
  QString family;
};

const LanguageFace& UserLanguageFace() {
  static const LanguageFace face = []() -> LanguageFace {
    const QString language = UserLanguageName();
    const QString file = QStringLiteral(":/byteloom/fonts/ByteloomLanguage-%1.ttf").arg(language);
    if (language.isEmpty() || !QResource(file).isValid()) return {};
    return {file, QStringLiteral("Byteloom Language %1").arg(language)};
  }();
  return face;
}

// Once per program, before the first font is made from them; the language's
// face for that language alone.
void RegisterBuiltInFonts() {
  [[maybe_unused]] static const bool registered = [] {
    RegisterFace(QStringLiteral(":/byteloom/fonts/ByteloomSong.ttf"));
    RegisterFace(QStringLiteral(":/byteloom/fonts/ByteloomArrows.ttf"));
    if (!UserLanguageFace().file.isEmpty()) RegisterFace(UserLanguageFace().file);
    return true;
  }();
}

QFont BuiltInFont(const QString& family, int pixels) {
  RegisterBuiltInFonts();
  QFont font(family);
  font.setPixelSize(pixels);
  return font;
}

QFont SongFont(int pixels, qreal devicePixelRatio) {
  QFont font = BuiltInFont(kSongFamily, pixels);
  // TOOLKIT-MIMIC(measured on Qt 6.4): when the toolkit draws a face's bitmaps.
  // Without antialiasing Qt draws the face's bitmaps for 11 to 16 px: one-pixel
  // black strokes instead of pale grey outlines. A scaled painter never draws
  // them, and its unhinted outlines without antialiasing come out uneven,
  // with an "l" that reads as "1".
  font.setStyleStrategy(qFuzzyCompare(devicePixelRatio, 1.0) ? QFont::NoAntialias : QFont::PreferAntialias);
  return font;
}

}  // namespace

QFont FormFont(qreal devicePixelRatio) { return SongFont(layout::kFormFontPixels, devicePixelRatio); }

QFont FieldFont(qreal devicePixelRatio) {
  QFont font = SongFont(layout::kFieldFontPixels, devicePixelRatio);
  const qreal digitWidth = QFontMetricsF(font).horizontalAdvance(QLatin1Char('0'));
  font.setLetterSpacing(QFont::AbsoluteSpacing, layout::kFieldDigitWidth - digitWidth);
  return font;
}

QFont FontFor(layout::FontRole role, qreal devicePixelRatio) {
  return role == layout::FontRole::Field ? FieldFont(devicePixelRatio) : FormFont(devicePixelRatio);
}

QFont IndicatorFont() { return BuiltInFont(kArrowFamily, layout::kIndicatorPixels); }

QFont WithBuiltInFallback(QFont font) {
  // The face the family resolves to, not its name: an alias such as "Sans
  // Serif" matches no face by itself, and Qt would take the next family for
  // all text.
  const QString face = QFontInfo(font).family();
  QStringList families{face};
  if (!UserLanguageFace().family.isEmpty()) families << UserLanguageFace().family;
  font.setFamilies(families << kSongFamily);
  return font;
}

}  // namespace byteloom
