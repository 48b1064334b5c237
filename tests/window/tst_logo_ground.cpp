// The logo on the contact panel under light and dark palettes: on a light
// panel the picture with its white ground, pixel for pixel as it always was;
// on a dark one the picture drawn for dark grounds, so no white block shows
// around it and no white spur beside the company line that covers its top
// rows; and a palette that changes while the window is open changes it too.
// Run once as is and once under QT_SCALE_FACTOR=2 (see CMakeLists.txt).
#include <QImage>
#include <QPainter>
#include <QPalette>

#include "form_fixture.h"
#include "look/pictures/picture_loading.h"
#include "look/colours/readable_colour.h"
#include "look/pictures/larger_pictures.h"

using byteloom::ContrastRatio;
using byteloom::kReadableContrast;
using byteloom::testing::ComponentNamed;
using byteloom::testing::FormFixture;
using byteloom::testing::ThemePalette;

namespace {

const QString kLightLogo = QStringLiteral(":/byteloom/logo.png");
const QString kDarkLogo = QStringLiteral(":/byteloom/logo-dark.png");

// In the logo's own pixels at scale 1: the four cells, whose digits are white
// on every ground, and the name beside them.
const QRect kCells(6, 10, 56, 32);
const QRect kName(67, 14, 75, 18);
// The company line lies over the logo's top rows (three of them).
constexpr int kCoveredRows = 3;

QPalette LightPalette(const QColor& panel) {
  return ThemePalette(panel, QColor(0xef, 0xef, 0xef), Qt::black);
}
QPalette DarkPalette(const QColor& panel, const QColor& window) {
  return ThemePalette(panel, window, QColor(0xee, 0xee, 0xec));
}

// A logical rectangle in device pixels, its corner and size rounded.
QRect DeviceRect(const QRect& rect, qreal ratio) {
  return QRectF(QPointF(rect.topLeft()) * ratio, QSizeF(rect.size()) * ratio).toRect();
}

// The picture as it shows on `ground` on a screen of this ratio.
QImage OnGround(const QString& path, const QColor& ground, qreal ratio) {
  const QImage picture =
      byteloom::LoadPicture(byteloom::SourcePicturePath(path, ratio)).toImage();
  QImage shown(picture.size(), QImage::Format_ARGB32);
  // The reader gives a picture named "@2x" a ratio of 2: drawn pixel for pixel.
  shown.setDevicePixelRatio(picture.devicePixelRatio());
  shown.fill(ground);
  QPainter painter(&shown);
  painter.drawImage(0, 0, picture);
  return shown;
}

// The logo's rectangle as the panel draws it, in the screen's pixels.
QImage LogoAsDrawn(TfrmMain& form) {
  const qreal ratio = form.devicePixelRatioF();
  const QImage panel = form.pnlMain->grab().toImage().convertToFormat(QImage::Format_ARGB32);
  return panel.copy(DeviceRect(form.imgMain->geometry(), ratio));
}

int ChannelDifference(const QColor& a, const QColor& b) {
  return qMax(qAbs(a.red() - b.red()),
              qMax(qAbs(a.green() - b.green()), qAbs(a.blue() - b.blue())));
}

// The largest difference in any channel between the two below the covered
// rows; -1 when their sizes differ.
int LargestDifferenceBelowCover(const QImage& drawn, const QImage& expected, qreal ratio) {
  if (drawn.size() != expected.size()) return -1;
  int largest = 0;
  for (int y = qRound(kCoveredRows * ratio); y < drawn.height(); ++y) {
    for (int x = 0; x < drawn.width(); ++x) {
      largest = qMax(largest, ChannelDifference(drawn.pixelColor(x, y), expected.pixelColor(x, y)));
    }
  }
  return largest;
}

bool IsNearWhite(const QColor& colour) {
  return qMin(colour.red(), qMin(colour.green(), colour.blue())) >= 240;
}

// Near-white pixels of the logo's rectangle where its ground shows: outside
// the cells, the covered rows and the spur beside them included.
int NearWhiteGroundPixels(const QImage& logo, qreal ratio) {
  const QRect cells = DeviceRect(kCells, ratio);
  int count = 0;
  for (int y = 0; y < logo.height(); ++y) {
    for (int x = 0; x < logo.width(); ++x) {
      if (!cells.contains(x, y) && IsNearWhite(logo.pixelColor(x, y))) ++count;
    }
  }
  return count;
}

// The drawn name's strongest contrast with the panel: that of its solid
// strokes, which no edge blends with the ground.
double NameContrast(const QImage& logo, const QColor& panel, qreal ratio) {
  const QRect name = DeviceRect(kName, ratio);
  double strongest = 1.0;
  for (int y = name.top(); y <= name.bottom(); ++y) {
    for (int x = name.left(); x <= name.right(); ++x) {
      strongest = qMax(strongest, ContrastRatio(logo.pixelColor(x, y), panel));
    }
  }
  return strongest;
}

}  // namespace

class TestLogoGround : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanup();

  void logoOnPanel_data();
  void logoOnPanel();
  void logoFollowsPaletteChange();

 private:
  FormFixture form_;
  QPalette original_;
};

void TestLogoGround::initTestCase() {
  original_ = QApplication::palette();
  // The logo lies where the layout puts it, under the company line's bottom rows.
  const auto& logo = ComponentNamed("imgMain");
  const auto& company = ComponentNamed("lblCompanyName");
  QCOMPARE(company.rect.top + company.rect.height - logo.rect.top, kCoveredRows);
}

void TestLogoGround::cleanup() {
  form_.Close();
  QApplication::setPalette(original_);
}

void TestLogoGround::logoOnPanel_data() {
  QTest::addColumn<QPalette>("palette");
  QTest::addColumn<bool>("dark");
  QTest::newRow("the platform's own palette") << original_ << false;
  QTest::newRow("light grey panel") << LightPalette(QColor(0xf6, 0xf5, 0xf4)) << false;
  // Still on the light side of the rule: black reads better than white on it.
  QTest::newRow("mid grey panel") << LightPalette(QColor(0x80, 0x80, 0x80)) << false;
  QTest::newRow("Adwaita dark") << DarkPalette(QColor(0x2d, 0x2d, 0x2d), QColor(0x35, 0x35, 0x35))
                                << true;
  // The same as Qt's gtk3 platform theme reads it from GTK.
  QTest::newRow("Adwaita dark through Qt's gtk3 theme")
      << DarkPalette(QColor(0x24, 0x24, 0x24), QColor(0x32, 0x32, 0x32)) << true;
  QTest::newRow("Breeze dark") << DarkPalette(QColor(0x23, 0x26, 0x29), QColor(0x31, 0x36, 0x3b))
                               << true;
  QTest::newRow("Breeze dark, Plasma 6")
      << DarkPalette(QColor(0x14, 0x16, 0x18), QColor(0x20, 0x23, 0x26)) << true;
  QTest::newRow("Windows dark") << DarkPalette(QColor(0x20, 0x20, 0x20), QColor(0x2b, 0x2b, 0x2b))
                                << true;
  QTest::newRow("grey dark (Fusion)")
      << DarkPalette(QColor(0x45, 0x45, 0x45), QColor(0x53, 0x53, 0x53)) << true;
  QTest::newRow("black panel") << DarkPalette(Qt::black, QColor(0x1e, 0x1e, 0x1e)) << true;
}

void TestLogoGround::logoOnPanel() {
  QFETCH(QPalette, palette);
  QFETCH(bool, dark);
  QApplication::setPalette(palette);
  QVERIFY(form_.Open());
  const qreal ratio = form_->devicePixelRatioF();
  const QColor panel = form_->pnlMain->palette().color(QPalette::Window);
  QCOMPARE(panel, palette.color(QPalette::Base));

  const QImage drawn = LogoAsDrawn(*form_);
  const QImage expected = OnGround(dark ? kDarkLogo : kLightLogo, panel, ratio);
  QCOMPARE(LargestDifferenceBelowCover(drawn, expected, ratio), 0);

  const int nearWhite = NearWhiteGroundPixels(drawn, ratio);
  qInfo("panel %s: %d near-white pixels on the logo's ground", qPrintable(panel.name()),
        nearWhite);
  if (!dark) {
    // The light picture keeps its white ground, as it always had.
    QVERIFY(nearWhite > 0);
    return;
  }
  QCOMPARE(nearWhite, 0);
  const double name = NameContrast(drawn, panel, ratio);
  qInfo("the name on it: %.2f:1", name);
  QVERIFY2(name >= kReadableContrast, qPrintable(QString::number(name)));
}

// A theme switched while the window is open: the panel's colour changes, and
// the logo follows it there and back.
void TestLogoGround::logoFollowsPaletteChange() {
  QVERIFY(form_.Open());
  const qreal ratio = form_->devicePixelRatioF();
  QFrame& panel = *form_->pnlMain;
  const QPalette light = panel.palette();
  const QColor lightGround = light.color(QPalette::Window);
  QVERIFY(!byteloom::IsDarkGround(lightGround));

  const QColor darkGround(0x2d, 0x2d, 0x2d);
  QPalette dark = light;
  dark.setColor(QPalette::Window, darkGround);
  panel.setPalette(dark);
  const QImage drawnDark = LogoAsDrawn(*form_);
  const QImage expectedDark = OnGround(kDarkLogo, darkGround, ratio);
  QCOMPARE(LargestDifferenceBelowCover(drawnDark, expectedDark, ratio), 0);
  QCOMPARE(NearWhiteGroundPixels(drawnDark, ratio), 0);

  panel.setPalette(light);
  const QImage drawnLight = LogoAsDrawn(*form_);
  const QImage expectedLight = OnGround(kLightLogo, lightGround, ratio);
  QCOMPARE(LargestDifferenceBelowCover(drawnLight, expectedLight, ratio), 0);
}

BYTELOOM_GUI_TEST(TestLogoGround)
#include "tst_logo_ground.moc"
