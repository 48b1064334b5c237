// The logo and the window icon on screens of any device pixel ratio: drawn
// from a larger picture above a ratio of 1 (the logo's at three times the size
// above 2), unchanged at 1. Run as is and under QT_SCALE_FACTOR=2 and 3 (see
// CMakeLists.txt).
#include <QIcon>
#include <QImage>

#include "form_fixture.h"
#include "look/pictures/larger_pictures.h"
#include "look/pictures/picture_loading.h"

using byteloom::testing::FormFixture;

namespace {

const QString kLogo = QStringLiteral(":/byteloom/logo.png");
const QString kIcon = QStringLiteral(":/byteloom/icons/byteloom-32.png");

// QImage's == finds images of different formats unequal, so both sides of a comparison are brought
// to one format first.
QImage Comparable(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32); }

QImage Picture(const QString& path) { return Comparable(byteloom::LoadPicture(path).toImage()); }

// The picture a screen of a whole ratio gets its pixels from.
QImage SourceFor(const QString& path, int ratio) {
  // A ratio of 1 means the picture itself, so LargerPicturePath is asked only for ratios from 2
  // up.
  return Picture(ratio > 1 ? byteloom::LargerPicturePath(path, ratio) : path);
}

}  // namespace

// The tests that use the window's own ratio check a different source under each scale factor;
// those that pass a ratio themselves check the same thing in every run.
class TestPictureSizes : public QObject {
  Q_OBJECT

 private slots:
  void init() { QVERIFY(form_.Open()); }
  void cleanup() { form_.Close(); }

  void windowHasTheScreensRatio();
  void logoIsDrawnFromTheSourceForTheRatio();
  void windowIconHasBothSizes();
  void sourceForTheRatio_data();
  void sourceForTheRatio();
  void largerPictureIsTheSameDesign_data();
  void largerPictureIsTheSameDesign();
  void inBetweenRatioScalesDownTheLargerPicture_data();
  void inBetweenRatioScalesDownTheLargerPicture();

 private:
  FormFixture form_;
};

void TestPictureSizes::windowHasTheScreensRatio() {
  // QT_SCALE_FACTOR is how this test is run at ratios 2 and 3; without it, ratio 1.
  const qreal expected = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
  QCOMPARE(form_->devicePixelRatioF(), expected);
}

void TestPictureSizes::logoIsDrawnFromTheSourceForTheRatio() {
  const qreal ratio = form_->devicePixelRatioF();
  QCOMPARE(form_->imgMain->pixmap().devicePixelRatio(), ratio);
  // The size in pixels grows with the ratio while the size on screen stays: at 2 the pixmap is
  // 284x104 pixels and still covers 142x52.
  QCOMPARE(form_->imgMain->pixmap().deviceIndependentSize(), QSizeF(142, 52));

  // What the window draws where the logo lies, pixel for pixel.
  const QImage drawn = Comparable(form_->imgMain->grab().toImage());
  QCOMPARE(drawn.size(), QSize(142, 52) * ratio);
  // Exact equality can hold because a whole ratio needs no scaling: at 3 the grab is 426x156
  // pixels, the size of the three-times picture.
  QVERIFY(drawn == SourceFor(kLogo, qRound(ratio)));
}

void TestPictureSizes::windowIconHasBothSizes() {
  const QIcon icon = form_->windowIcon();
  QCOMPARE(icon.availableSizes(), QList<QSize>({QSize(32, 32), QSize(64, 64)}));
  // The ratio is handed to the icon directly, so both pictures are checked whatever the screen's
  // ratio. At 2.0 a request for 32x32 has to give the 64x64 picture pixel for pixel.
  for (const qreal ratio : {1.0, 2.0}) {
    const QPixmap pixmap = icon.pixmap(QSize(32, 32), ratio);
    QCOMPARE(pixmap.devicePixelRatio(), ratio);
    QVERIFY(Comparable(pixmap.toImage()) == SourceFor(kIcon, ratio));
  }
}

// A ratio up to 1 keeps the path, one above 1 and up to 2 takes the @2x picture, and one above 2
// takes @3x where there is one. 1.25 therefore goes up to the double picture, which is scaled
// down, instead of stretching the normal one.
void TestPictureSizes::sourceForTheRatio_data() {
  QTest::addColumn<QString>("path");
  QTest::addColumn<qreal>("ratio");
  QTest::addColumn<QString>("source");
  const QString logo2 = QStringLiteral(":/byteloom/logo@2x.png");
  const QString logo3 = QStringLiteral(":/byteloom/logo@3x.png");
  const QString icon2 = QStringLiteral(":/byteloom/icons/byteloom-32@2x.png");
  QTest::newRow("logo at 1") << kLogo << 1.0 << kLogo;
  QTest::newRow("logo at 1.25") << kLogo << 1.25 << logo2;
  QTest::newRow("logo at 2") << kLogo << 2.0 << logo2;
  QTest::newRow("logo at 2.25") << kLogo << 2.25 << logo3;
  QTest::newRow("logo at 3") << kLogo << 3.0 << logo3;
  QTest::newRow("logo at 4: the largest there is") << kLogo << 4.0 << logo3;
  QTest::newRow("dark logo at 2.5") << QStringLiteral(":/byteloom/logo-dark.png") << 2.5
                                    << QStringLiteral(":/byteloom/logo-dark@3x.png");
  QTest::newRow("icon at 1") << kIcon << 1.0 << kIcon;
  // The icon has no @3x picture, so the largest it has, the double one, stands in.
  QTest::newRow("icon at 3: no picture at three times") << kIcon << 3.0 << icon2;
}

void TestPictureSizes::sourceForTheRatio() {
  QFETCH(QString, path);
  QFETCH(qreal, ratio);
  QFETCH(QString, source);
  QCOMPARE(byteloom::SourcePicturePath(path, ratio), source);
}

void TestPictureSizes::largerPictureIsTheSameDesign_data() {
  QTest::addColumn<QString>("path");
  QTest::addColumn<int>("scale");
  QTest::newRow("logo at 2") << kLogo << 2;
  QTest::newRow("logo at 3") << kLogo << 3;
  QTest::newRow("window icon at 2") << kIcon << 2;
}

void TestPictureSizes::largerPictureIsTheSameDesign() {
  QFETCH(QString, path);
  QFETCH(int, scale);
  const QImage normal = SourceFor(path, 1);
  const QImage larger = SourceFor(path, scale);
  // Two null images would both have size 0x0 and pass the size comparison below, so a failed load
  // has to be caught here.
  QVERIFY(!normal.isNull());
  QCOMPARE(larger.size(), normal.size() * scale);
  // The same design: brought down to size, the larger picture is close to the smaller one.
  const QImage reduced = larger.scaled(normal.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  qint64 difference = 0;
  for (int y = 0; y < normal.height(); ++y) {
    for (int x = 0; x < normal.width(); ++x) {
      const QColor a = normal.pixelColor(x, y);
      const QColor b = reduced.pixelColor(x, y);
      // Absolute differences are summed so that a pixel too light cannot cancel one too dark.
      // Alpha is not compared.
      difference += qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
    }
  }
  // For the 142x52 logo this divides by 3 * 7384 = 22152 channel values, so the limit of 16 is
  // passed once the sum reaches 354432. Smoothing at edges stays possible, while a different
  // drawing should not get through.
  const double meanPerChannel = double(difference) / (3.0 * normal.width() * normal.height());
  QVERIFY2(meanPerChannel < 16, qPrintable(QString::number(meanPerChannel)));
}

void TestPictureSizes::inBetweenRatioScalesDownTheLargerPicture_data() {
  QTest::addColumn<qreal>("ratio");
  QTest::addColumn<QSize>("pixels");
  // The logo's 142x52 times the ratio: 142 * 1.5 = 213 and 52 * 1.5 = 78.
  QTest::newRow("1.5") << 1.5 << QSize(213, 78);
  QTest::newRow("2.5") << 2.5 << QSize(355, 130);
}

void TestPictureSizes::inBetweenRatioScalesDownTheLargerPicture() {
  QFETCH(qreal, ratio);
  QFETCH(QSize, pixels);
  // The ratio is passed in and not taken from the screen, so these in-between ratios are checked
  // in every run.
  const QPixmap logo = byteloom::LoadSharpPicture(kLogo, ratio);
  QCOMPARE(logo.devicePixelRatio(), ratio);
  QCOMPARE(logo.size(), pixels);
  // The pixel size divided by the ratio has to come back to the layout's size: 355 / 2.5 = 142 and
  // 130 / 2.5 = 52.
  QCOMPARE(logo.deviceIndependentSize(), QSizeF(142, 52));
}

BYTELOOM_GUI_TEST(TestPictureSizes)
#include "tst_picture_sizes.moc"
