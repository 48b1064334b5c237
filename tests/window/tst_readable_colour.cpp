// The web address stays readable on dark panels, a selected rejected text
// shows its selection, and a colour can be moved until it is seen on two
// grounds at once: the contrast rules themselves, which grounds count as dark
// (for every part drawn for a dark ground alike), and the colours the window
// really draws under a light and a dark palette.
#include <QImage>
#include <QPalette>

#include <algorithm>
#include <cmath>

#include "form_fixture.h"
#include "layout/form_layout.h"
#include "look/colours/field_palette.h"
#include "look/colours/linear_channels.h"
#include "look/colours/readable_colour.h"
#include "look/pictures/ground_pictures.h"

using byteloom::ColourWithContrastOnBoth;
using byteloom::ContrastRatio;
using byteloom::kLinearChannels;
using byteloom::kReadableContrast;
using byteloom::kVisibleContrast;
using byteloom::LineField;
using byteloom::MarkedSelectionColours;
using byteloom::ReadableTextColour;
using byteloom::testing::FormFixture;

namespace {

const QColor kPureBlue(0, 0, 255);

// A dark desktop theme's colours (Adwaita dark): the panel takes the Base colour.
QPalette DarkPalette() {
  QPalette palette(QColor(0x35, 0x35, 0x35));
  palette.setColor(QPalette::Base, QColor(0x2d, 0x2d, 0x2d));
  palette.setColor(QPalette::Text, QColor(0xee, 0xee, 0xec));
  palette.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xec));
  palette.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xec));
  return palette;
}

// The drawn background (a corner pixel) and the drawn text colour: of the
// pixels, the one that stands out most from the background. The text is drawn
// without antialiasing for this, so that no pixel blends the two.
struct DrawnColours {
  QColor background;
  QColor text;
};

DrawnColours ColoursOf(QWidget& widget) {
  QFont font = widget.font();
  font.setStyleStrategy(QFont::NoAntialias);
  widget.setFont(font);
  const QImage image = widget.grab().toImage();
  const QColor background = image.pixelColor(0, 0);
  QColor text = background;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      if (ContrastRatio(pixel, background) > ContrastRatio(text, background)) text = pixel;
    }
  }
  return {background, text};
}

}  // namespace

class TestReadableColour : public QObject {
  Q_OBJECT

 private slots:
  void linearChannels();
  void contrastRatio_data();
  void contrastRatio();
  void readableTextColour_data();
  void readableTextColour();
  void darkGround_data();
  void darkGround();
  void everyDarkLookTakesOneSide_data();
  void everyDarkLookTakesOneSide();
  void contrastOnBothGrounds_data();
  void contrastOnBothGrounds();
  void webAddressAsDrawn_data();
  void webAddressAsDrawn();
  void markedSelection_data();
  void markedSelection();
  void markedSelectionAsDrawn_data();
  void markedSelectionAsDrawn();

 private:
  FormFixture form_;
};

// The written-out table is the sRGB curve to the last bit, as the C library
// computes it: a value off by one unit in the last place could tip a colour
// chosen at a contrast's threshold.
void TestReadableColour::linearChannels() {
  for (int value = 0; value < 256; ++value) {
    const double c = value / 255.0;
    const double linear = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    QVERIFY2(kLinearChannels[value] == linear,
             qPrintable(QStringLiteral("channel value %1: %2 written, %3 computed")
                            .arg(value)
                            .arg(kLinearChannels[value], 0, 'g', 17)
                            .arg(linear, 0, 'g', 17)));
  }
}

void TestReadableColour::contrastRatio_data() {
  QTest::addColumn<QColor>("first");
  QTest::addColumn<QColor>("second");
  QTest::addColumn<double>("ratio");
  QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
  QTest::newRow("white on black, either order") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
  QTest::newRow("same colour") << QColor(128, 64, 32) << QColor(128, 64, 32) << 1.0;
  QTest::newRow("pure blue on white") << kPureBlue << QColor(Qt::white) << 8.592;
  QTest::newRow("pure blue on dark grey") << kPureBlue << QColor(0x2d, 0x2d, 0x2d) << 1.603;
  // Below the linear segment's end of the sRGB curve (10 of 255).
  QTest::newRow("near black on black") << QColor(10, 10, 10) << QColor(Qt::black) << 1.060;
}

void TestReadableColour::contrastRatio() {
  QFETCH(QColor, first);
  QFETCH(QColor, second);
  QFETCH(double, ratio);
  QVERIFY2(qAbs(ContrastRatio(first, second) - ratio) < 0.001, qPrintable(QString::number(ContrastRatio(first, second))));
}

void TestReadableColour::readableTextColour_data() {
  QTest::addColumn<QColor>("background");
  QTest::addColumn<bool>("unchanged");
  QTest::addColumn<bool>("lighter");
  QTest::newRow("white panel") << QColor(Qt::white) << true << false;
  QTest::newRow("light grey panel") << QColor(0xf6, 0xf5, 0xf4) << true << false;
  QTest::newRow("dark grey panel") << QColor(0x2d, 0x2d, 0x2d) << false << true;
  QTest::newRow("black panel") << QColor(Qt::black) << false << true;
  QTest::newRow("navy panel") << QColor(0, 0, 64) << false << true;
  // Lighter than pure blue, yet too dark for it: the blue darkens instead.
  QTest::newRow("mid grey panel") << QColor(0x80, 0x80, 0x80) << false << false;
}

void TestReadableColour::readableTextColour() {
  QFETCH(QColor, background);
  QFETCH(bool, unchanged);
  QFETCH(bool, lighter);
  const QColor colour = ReadableTextColour(kPureBlue, background);
  const double contrast = ContrastRatio(colour, background);
  QVERIFY2(contrast >= kReadableContrast, qPrintable(QString::number(contrast)));
  if (unchanged) {
    QCOMPARE(colour, kPureBlue);
    return;
  }
  // Still a blue: mixed with white or with black, not shifted in hue.
  QCOMPARE(colour.red(), colour.green());
  if (lighter) {
    QCOMPARE(colour.blue(), 255);
    QVERIFY(colour.red() > 0);
  } else {
    QCOMPARE(colour.red(), 0);
    QVERIFY(colour.blue() < 255);
  }
  // Moved no further than it needs to.
  QVERIFY2(contrast < kReadableContrast + 0.1, qPrintable(QString::number(contrast)));
}

void TestReadableColour::darkGround_data() {
  QTest::addColumn<QColor>("ground");
  QTest::addColumn<bool>("dark");
  QTest::newRow("white") << QColor(Qt::white) << false;
  QTest::newRow("mid grey") << QColor(0x80, 0x80, 0x80) << false;
  // Either side of the luminance (about 0.18) where black and white stand out alike.
  QTest::newRow("grey just light") << QColor(0x76, 0x76, 0x76) << false;
  QTest::newRow("grey just dark") << QColor(0x75, 0x75, 0x75) << true;
  QTest::newRow("dark grey panel") << QColor(0x2d, 0x2d, 0x2d) << true;
  QTest::newRow("black") << QColor(Qt::black) << true;
  // Luminance, not the sum of the channels: yellow is light, pure blue dark.
  QTest::newRow("yellow") << QColor(255, 255, 0) << false;
  QTest::newRow("pure blue") << kPureBlue << true;
}

void TestReadableColour::darkGround() {
  QFETCH(QColor, ground);
  QFETCH(bool, dark);
  QCOMPARE(byteloom::IsDarkGround(ground), dark);
}

// The picture for dark grounds and a rejected text's red for a dark field
// take the same side on every ground: desktop themes' grounds, greys either
// side of the rule's edge, and saturated grounds, where HSL lightness and
// luminance part most (pure blue is light by lightness, bright green dark).
void TestReadableColour::everyDarkLookTakesOneSide_data() {
  QTest::addColumn<QColor>("ground");
  QTest::addColumn<bool>("dark");
  QTest::newRow("Adwaita, HighContrast") << QColor(Qt::white) << false;
  QTest::newRow("Adwaita's window") << QColor(0xf6, 0xf5, 0xf4) << false;
  QTest::newRow("Adwaita dark") << QColor(0x2d, 0x2d, 0x2d) << true;
  QTest::newRow("Adwaita dark through Qt's gtk3 theme") << QColor(0x24, 0x24, 0x24) << true;
  QTest::newRow("Breeze") << QColor(0xfc, 0xfc, 0xfc) << false;
  QTest::newRow("Breeze dark") << QColor(0x23, 0x26, 0x29) << true;
  QTest::newRow("Breeze dark, Plasma 6") << QColor(0x14, 0x16, 0x18) << true;
  QTest::newRow("HighContrastInverse") << QColor(Qt::black) << true;
  QTest::newRow("Solarized light") << QColor(0xfd, 0xf6, 0xe3) << false;
  QTest::newRow("Solarized dark") << QColor(0x00, 0x2b, 0x36) << true;
  QTest::newRow("mid grey") << QColor(0x80, 0x80, 0x80) << false;
  QTest::newRow("grey below half lightness") << QColor(0x7a, 0x7a, 0x7a) << false;
  QTest::newRow("grey just light") << QColor(0x76, 0x76, 0x76) << false;
  QTest::newRow("grey just dark") << QColor(0x75, 0x75, 0x75) << true;
  QTest::newRow("pure blue") << kPureBlue << true;
  QTest::newRow("bright green") << QColor(0, 200, 0) << false;
}

void TestReadableColour::everyDarkLookTakesOneSide() {
  QFETCH(QColor, ground);
  QFETCH(bool, dark);
  const byteloom::GroundPictures pictures{QStringLiteral("light.png"), QStringLiteral("dark.png")};
  QCOMPARE(byteloom::PictureForGround(pictures, ground), dark ? pictures.dark : pictures.light);
  QPalette field;
  field.setColor(QPalette::Base, ground);
  const QPalette marked = byteloom::FieldPalette(field, /*rejected=*/true, /*selectionShown=*/true);
  const byteloom::layout::Rgb& red = dark ? byteloom::layout::kRejectionMark.onDarkField
                                          : byteloom::layout::kRejectionMark.onLightField;
  for (const auto group : {QPalette::Active, QPalette::Inactive}) {
    QCOMPARE(marked.color(group, QPalette::Text), QColor(red.red, red.green, red.blue));
  }
}

void TestReadableColour::contrastOnBothGrounds_data() {
  QTest::addColumn<QColor>("wanted");
  QTest::addColumn<QColor>("first");
  QTest::addColumn<QColor>("second");
  QTest::addColumn<bool>("reachable");
  const QColor focusBlue(0, 102, 204);
  QTest::newRow("seen on both already") << focusBlue << QColor(Qt::white) << QColor(0xef, 0xef, 0xef)
                                        << true;
  QTest::newRow("darkened for a grey second ground")
      << focusBlue << QColor(Qt::white) << QColor(0x80, 0x80, 0x80) << true;
  QTest::newRow("lightened for two dark grounds")
      << focusBlue << QColor(0x24, 0x24, 0x24) << QColor(0x32, 0x32, 0x32) << true;
  // Between a white and a black ground only a middle grey is seen on both.
  QTest::newRow("white moved between white and black")
      << QColor(Qt::white) << QColor(Qt::white) << QColor(Qt::black) << true;
  // A dark and a light grey leave no colour 3:1 from both.
  QTest::newRow("no colour seen on both")
      << focusBlue << QColor(0x3f, 0x3f, 0x3f) << QColor(0xbc, 0xbc, 0xbc) << false;
}

void TestReadableColour::contrastOnBothGrounds() {
  QFETCH(QColor, wanted);
  QFETCH(QColor, first);
  QFETCH(QColor, second);
  QFETCH(bool, reachable);
  const QColor colour = ColourWithContrastOnBoth(wanted, first, second, kVisibleContrast);
  const auto least = [&](const QColor& c) {
    return std::min(ContrastRatio(c, first), ContrastRatio(c, second));
  };
  qInfo("%s: %.2f:1 and %.2f:1", qPrintable(colour.name()), ContrastRatio(colour, first),
        ContrastRatio(colour, second));
  if (!reachable) {
    // Then the better of black and white.
    QVERIFY(colour == QColor(Qt::black) || colour == QColor(Qt::white));
    QCOMPARE(least(colour), std::max(least(Qt::black), least(Qt::white)));
    return;
  }
  QVERIFY2(least(colour) >= kVisibleContrast, qPrintable(QString::number(least(colour))));
  if (least(wanted) >= kVisibleContrast) {
    QCOMPARE(colour, wanted);
    return;
  }
  // Moved no further than it needs to.
  QVERIFY2(least(colour) < kVisibleContrast + 0.1, qPrintable(QString::number(least(colour))));
}

void TestReadableColour::webAddressAsDrawn_data() {
  QTest::addColumn<bool>("dark");
  QTest::newRow("light palette") << false;
  QTest::newRow("dark palette") << true;
}

void TestReadableColour::webAddressAsDrawn() {
  QFETCH(bool, dark);
  const QPalette original = QApplication::palette();
  if (dark) QApplication::setPalette(DarkPalette());
  QVERIFY(form_.Open());

  const DrawnColours address = ColoursOf(*form_->lblURL);
  const double contrast = ContrastRatio(address.text, address.background);
  qInfo("web address %s on %s: %.2f:1", qPrintable(address.text.name()),
        qPrintable(address.background.name()), contrast);
  QVERIFY2(contrast >= kReadableContrast, qPrintable(QString::number(contrast)));
  if (!dark) QCOMPARE(address.text, kPureBlue);
  QCOMPARE(address.background, form_->pnlMain->palette().color(QPalette::Window));

  // Nothing else changes colour: the cells keep their orange and blue.
  QCOMPARE(ColoursOf(*form_->lblC1).background, QColor(255, 128, 64));
  QCOMPARE(ColoursOf(*form_->lblC2).background, QColor(128, 128, 255));

  form_.Close();
  QApplication::setPalette(original);
}

void TestReadableColour::markedSelection_data() {
  QTest::addColumn<QColor>("mark");
  QTest::addColumn<QColor>("field");
  QTest::newRow("red on a white field") << QColor(200, 0, 0) << QColor(Qt::white);
  QTest::newRow("light red on a dark field") << QColor(255, 110, 110) << QColor(0x2d, 0x2d, 0x2d);
  // Marks too close to the field's ground: the selection is moved off it.
  QTest::newRow("pale pink on white") << QColor(255, 220, 220) << QColor(Qt::white);
  QTest::newRow("dark red on black") << QColor(90, 30, 30) << QColor(Qt::black);
  // A ground halfway in luminance, where neither black nor white has much room.
  QTest::newRow("red on a mid grey field") << QColor(200, 0, 0) << QColor(0x76, 0x76, 0x76);
}

void TestReadableColour::markedSelection() {
  QFETCH(QColor, mark);
  QFETCH(QColor, field);
  const auto [ground, text] = MarkedSelectionColours(mark, field);
  const double seen = ContrastRatio(ground, field);
  const double read = ContrastRatio(text, ground);
  QVERIFY2(seen >= kVisibleContrast, qPrintable(QString::number(seen)));
  QVERIFY2(read >= kReadableContrast, qPrintable(QString::number(read)));
  // The mark's own colour where it is seen already.
  if (ContrastRatio(mark, field) >= kVisibleContrast) QCOMPARE(ground, mark);
}

void TestReadableColour::markedSelectionAsDrawn_data() {
  QTest::addColumn<bool>("dark");
  QTest::newRow("light palette") << false;
  QTest::newRow("dark palette") << true;
}

// A text the commit rejects stays selected, so the next key replaces it: the
// drawn selection stands out from the field, and the text on it reads.
void TestReadableColour::markedSelectionAsDrawn() {
  QFETCH(bool, dark);
  const QPalette original = QApplication::palette();
  if (dark) QApplication::setPalette(DarkPalette());
  QVERIFY(form_.Open());
  LineField& field = *form_->edtDec;
  field.setFocus(Qt::MouseFocusReason);
  field.PasteText(QStringLiteral("12x4"));
  QTest::keyClick(&field, Qt::Key_Return);
  QVERIFY(field.IsMarkedRejected());
  QCOMPARE(field.selectedText(), field.text());

  const QImage image = field.grab().toImage();
  const QColor fieldGround = image.pixelColor(image.width() - 2, image.height() / 2);
  // The selection's ground: the colour at the top of the text's first column,
  // above the digits, where only the selection is drawn.
  const QColor selectionGround = image.pixelColor(1, 1);
  const QColor text = field.palette().color(QPalette::Active, QPalette::HighlightedText);
  const double seen = ContrastRatio(selectionGround, fieldGround);
  const double read = ContrastRatio(text, selectionGround);
  qInfo("selection %s on the field's %s: %.2f:1; text %s on it: %.2f:1",
        qPrintable(selectionGround.name()), qPrintable(fieldGround.name()), seen,
        qPrintable(text.name()), read);
  QVERIFY2(seen >= kVisibleContrast, qPrintable(QString::number(seen)));
  QVERIFY2(read >= kReadableContrast, qPrintable(QString::number(read)));
  // Within the selection, as wide as its ground runs along the top row.
  int selectionWidth = 0;
  while (selectionWidth < image.width() && image.pixelColor(selectionWidth, 1) == selectionGround) {
    ++selectionWidth;
  }
  int textPixels = 0;
  for (int x = 0; x < selectionWidth; ++x) {
    for (int y = 0; y < image.height(); ++y) textPixels += image.pixelColor(x, y) == text ? 1 : 0;
  }
  QVERIFY2(textPixels > 10, "the selected text is drawn in its colour");

  form_.Close();
  QApplication::setPalette(original);
}

BYTELOOM_GUI_TEST(TestReadableColour)
#include "tst_readable_colour.moc"
