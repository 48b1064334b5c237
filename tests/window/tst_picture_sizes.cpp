// The logo and the window icon on screens of any device pixel ratio: drawn
// from the picture at twice the size above a ratio of 1, unchanged at 1. Run
// once as is and once under QT_SCALE_FACTOR=2 (see CMakeLists.txt).
#include <QIcon>
#include <QImage>

#include "form_fixture.h"
#include "look/twice_size_pictures.h"
#include "look/picture_loading.h"

using byteloom::testing::FormFixture;

namespace {

const QString kLogo = QStringLiteral(":/byteloom/logo.png");
const QString kIcon = QStringLiteral(":/byteloom/icons/byteloom-32.png");

QImage Comparable(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32); }

// The picture a screen of this ratio should get its pixels from.
QImage SourceFor(const QString& path, qreal ratio) {
  return Comparable(byteloom::LoadPicture(ratio > 1 ? byteloom::TwiceSizePath(path) : path).toImage());
}

}  // namespace

class TestPictureSizes : public QObject {
  Q_OBJECT

 private slots:
  void init() { QVERIFY(form_.Open()); }
  void cleanup() { form_.Close(); }

  void windowHasTheScreensRatio();
  void logoIsDrawnFromTheSourceForTheRatio();
  void windowIconHasBothSizes();
  void twiceSizePictureIsTwiceTheSize_data();
  void twiceSizePictureIsTwiceTheSize();
  void inBetweenRatioScalesDownTheLargerPicture();

 private:
  FormFixture form_;
};

void TestPictureSizes::windowHasTheScreensRatio() {
  // QT_SCALE_FACTOR is how this test is run at ratio 2; without it, ratio 1.
  const qreal expected = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
  QCOMPARE(form_->devicePixelRatioF(), expected);
}

void TestPictureSizes::logoIsDrawnFromTheSourceForTheRatio() {
  const qreal ratio = form_->devicePixelRatioF();
  QCOMPARE(form_->imgMain->pixmap().devicePixelRatio(), ratio);
  QCOMPARE(form_->imgMain->pixmap().deviceIndependentSize(), QSizeF(142, 52));

  // What the window draws where the logo lies, pixel for pixel.
  const QImage drawn = Comparable(form_->imgMain->grab().toImage());
  QCOMPARE(drawn.size(), QSize(142, 52) * ratio);
  QVERIFY(drawn == SourceFor(kLogo, ratio));
}

void TestPictureSizes::windowIconHasBothSizes() {
  const QIcon icon = form_->windowIcon();
  QCOMPARE(icon.availableSizes(), QList<QSize>({QSize(32, 32), QSize(64, 64)}));
  for (const qreal ratio : {1.0, 2.0}) {
    const QPixmap pixmap = icon.pixmap(QSize(32, 32), ratio);
    QCOMPARE(pixmap.devicePixelRatio(), ratio);
    QVERIFY(Comparable(pixmap.toImage()) == SourceFor(kIcon, ratio));
  }
}

void TestPictureSizes::twiceSizePictureIsTwiceTheSize_data() {
  QTest::addColumn<QString>("path");
  QTest::newRow("logo") << kLogo;
  QTest::newRow("window icon") << kIcon;
}

void TestPictureSizes::twiceSizePictureIsTwiceTheSize() {
  QFETCH(QString, path);
  const QImage normal = SourceFor(path, 1);
  const QImage twice = SourceFor(path, 2);
  QVERIFY(!normal.isNull());
  QCOMPARE(twice.size(), normal.size() * 2);
  // The same design: halved, the larger picture is close to the smaller one.
  const QImage halved = twice.scaled(normal.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  qint64 difference = 0;
  for (int y = 0; y < normal.height(); ++y) {
    for (int x = 0; x < normal.width(); ++x) {
      const QColor a = normal.pixelColor(x, y);
      const QColor b = halved.pixelColor(x, y);
      difference += qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
    }
  }
  const double meanPerChannel = double(difference) / (3.0 * normal.width() * normal.height());
  QVERIFY2(meanPerChannel < 16, qPrintable(QString::number(meanPerChannel)));
}

void TestPictureSizes::inBetweenRatioScalesDownTheLargerPicture() {
  const QPixmap logo = byteloom::LoadSharpPicture(kLogo, 1.5);
  QCOMPARE(logo.devicePixelRatio(), 1.5);
  QCOMPARE(logo.size(), QSize(213, 78));
  QCOMPARE(logo.deviceIndependentSize(), QSizeF(142, 52));
}

BYTELOOM_GUI_TEST_MAIN(TestPictureSizes)
#include "tst_picture_sizes.moc"
