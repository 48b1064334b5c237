/*
 * Builds the window's fonts from one serif family list at the layout's pixel sizes, and picks one
 * by its role.
 */
#include "fonts.h"

#include <QFontMetricsF>
#include <QStringList>

namespace byteloom {
namespace {

const QStringList& SongFamilies() {
  static const QStringList families{QStringLiteral("宋体"), QStringLiteral("SimSun"),
                                    QStringLiteral("AR PL UMing CN"), QStringLiteral("AR PL UMing TW")};
  return families;
}

QFont SongFont(int pixels) {
  QFont font;
  font.setFamilies(SongFamilies());
  font.setPixelSize(pixels);
  font.setStyleHint(QFont::Serif);
  return font;
}

}  // namespace

QFont FormFont() { return SongFont(layout::kFormFontPixels); }

QFont FieldFont() {
  QFont font = SongFont(layout::kFieldFontPixels);
  // AbsoluteSpacing adds to each character's own advance: for a 7 px cell and a '0' of 8 px the
  // spacing is -1 px. Measuring only '0' relies on digits of equal width.
  const qreal digitWidth = QFontMetricsF(font).horizontalAdvance(QLatin1Char('0'));
  font.setLetterSpacing(QFont::AbsoluteSpacing, layout::kFieldDigitWidth - digitWidth);
  return font;
}

QFont FontFor(layout::FontRole role) {
  switch (role) {
    case layout::FontRole::Field:
      return FieldFont();
    case layout::FontRole::Link: {
      QFont font = FormFont();
      font.setUnderline(true);
      return font;
    }
    case layout::FontRole::Form:
      break;
  }
  return FormFont();
}

}  // namespace byteloom
