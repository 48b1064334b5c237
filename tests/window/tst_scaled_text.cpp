// The window's text on screens of every device pixel ratio, read back from its
// pixels: crisp one-colour strokes from the face's bitmaps where a logical
// pixel is a device pixel, dark antialiased outlines on scaled screens, and
// the fields' digits 7 logical pixels apart under their group cells; fonts and
// logo follow the window to a screen of another ratio. Run once
// per ratio under QT_SCALE_FACTOR (see CMakeLists.txt), on a desktop whose
// second screen has twice the first one's ratio.
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QToolTip>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "form_fixture.h"
#include "layout/layout_strings.h"
#include "line_field/line_field.h"

using byteloom::FromUtf8;
using byteloom::testing::ComponentNamed;
using byteloom::testing::DesktopFamiliesWithBuiltIn;
using byteloom::testing::FormFixture;
using byteloom::testing::Grab;

namespace {

// The commonest colour of a region: its background.
QRgb Background(const QImage& image, const QRect& region) {
  std::map<QRgb, int> counts;
  for (int y = region.top(); y <= region.bottom(); ++y) {
    for (int x = region.left(); x <= region.right(); ++x) ++counts[image.pixel(x, y)];
  }
  return std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })
      ->first;
}

// How much ink each device-pixel column of a region holds: the sum of how much
// darker than white its pixels are.
std::vector<double> InkPerColumn(const QImage& image, const QRect& region) {
  std::vector<double> ink;
  for (int x = region.left(); x <= region.right(); ++x) {
    double sum = 0;
    for (int y = region.top(); y <= region.bottom(); ++y) sum += 255 - qGray(image.pixel(x, y));
    ink.push_back(sum);
  }
  return ink;
}

// The ink's centre of mass in columns [left, left + width) of a profile.
double InkCentre(const std::vector<double>& ink, double left, double width) {
  double mass = 0;
  double moment = 0;
  for (std::size_t x = 0; x < ink.size(); ++x) {
    const double column = static_cast<double>(x);
    if (column < left || column >= left + width) continue;
    mass += ink[x];
    moment += ink[x] * column;
  }
  return mass > 0 ? moment / mass : -1;
}

QRect Scaled(const QRect& rect, qreal ratio) {
  return QRect(QPoint(qRound(rect.left() * ratio), qRound(rect.top() * ratio)),
               QPoint(qRound((rect.right() + 1) * ratio) - 1, qRound((rect.bottom() + 1) * ratio) - 1));
}

}  // namespace

class TestScaledText : public QObject {
  Q_OBJECT

 private slots:
  void init() { QVERIFY(form_.Open()); }
  void cleanup() { form_.Close(); }

  void textIsCrispOrSmooth_data();
  void textIsCrispOrSmooth();
  void digitsSitUnderTheirCells_data();
  void digitsSitUnderTheirCells();
  void lookFollowsTheWindowToAnotherScreen();

 private:
  QWidget& component(const QString& name) {
    auto* widget = form_->findChild<QWidget*>(name);
    if (widget == nullptr) qFatal("no component %s", qPrintable(name));
    return *widget;
  }
  FormFixture form_;
};

void TestScaledText::textIsCrispOrSmooth_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("fieldText");  // empty: the component's own caption
  QTest::newRow("lblHexLittleEndian") << "lblHexLittleEndian" << "";
  QTest::newRow("edtDec") << "edtDec" << "-1234567890";
  QTest::newRow("edtHex") << "edtHex" << "0123456789ABCDEF";
  QTest::newRow("btnCopyHexAll") << "btnCopyHexAll" << "";
  QTest::newRow("lblCompanyName") << "lblCompanyName" << "";
  QTest::newRow("lblURL") << "lblURL" << "";
  QTest::newRow("lblADs") << "lblADs" << "";
}

void TestScaledText::textIsCrispOrSmooth() {
  QFETCH(QString, name);
  QFETCH(QString, fieldText);
  QWidget& widget = component(name);
  if (auto* field = qobject_cast<byteloom::LineField*>(&widget)) {
    field->ReplaceContent(fieldText.toStdU16String());
    field->clearFocus();  // no caret among the strokes
  }
  const QImage image = Grab(widget);
  // The frame of a field or a sunken label is not text.
  const QRect inside = image.rect().adjusted(2, 2, -2, -2);
  const QRgb background = Background(image, inside);
  std::set<QRgb> inkColours;
  std::vector<int> grays;
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      if (pixel == background) continue;
      inkColours.insert(pixel);
      grays.push_back(qGray(pixel));
    }
  }
  QVERIFY(grays.size() >= 20);
  const qreal ratio = form_->devicePixelRatioF();
  if (qFuzzyCompare(ratio, 1.0)) {
    // The bitmaps: every ink pixel the one text colour, not a grey fringe among them.
    QVERIFY2(inkColours.size() == 1, qPrintable(QStringLiteral("%1 ink colours").arg(inkColours.size())));
  } else {
    // Antialiased outlines: the edges shaded between ink and ground...
    QVERIFY2(inkColours.size() >= 8, qPrintable(QStringLiteral("%1 ink colours").arg(inkColours.size())));
    // ...around strokes whose cores come at least two thirds of the way from
    // the ground to the text's colour: the darkest tenth of the ink.
    std::sort(grays.begin(), grays.end());
    const std::size_t tenth = std::max<std::size_t>(1, grays.size() / 10);
    double sum = 0;
    for (std::size_t i = 0; i < tenth; ++i) sum += grays[i];
    const double cores = sum / static_cast<double>(tenth);
    const int text = qGray(widget.palette().color(widget.foregroundRole()).rgb());
    const double limit = text + (qGray(background) - text) / 3.0;
    QVERIFY2(cores <= limit, qPrintable(QStringLiteral("darkest tenth of the ink averages gray %1, text gray %2")
                                            .arg(cores)
                                            .arg(text)));
  }
}

void TestScaledText::digitsSitUnderTheirCells_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<QStringList>("cells");
  QTest::newRow("big-endian") << "edtHex" << QStringList{"lblC1", "lblC2", "lblC3", "lblC4"};
  QTest::newRow("little-endian") << "edtHexLittleEndian" << QStringList{"lblC5", "lblC6", "lblC7", "lblC8"};
}

void TestScaledText::digitsSitUnderTheirCells() {
  QFETCH(QString, field);
  QFETCH(QStringList, cells);
  auto& edit = static_cast<byteloom::LineField&>(component(field));
  // Sixteen zeros: each one a separate stroke, the same width as the others.
  edit.ReplaceContent(u"0000000000000000");
  edit.clearFocus();
  const qreal ratio = form_->devicePixelRatioF();
  const QImage window = Grab(*form_);
  QCOMPARE(window.devicePixelRatio(), ratio);
  const QRect fieldRect = Scaled(edit.geometry(), ratio).adjusted(0, 2, 0, -2);
  const std::vector<double> ink = InkPerColumn(window, fieldRect);
  const auto firstInk = std::find_if(ink.begin(), ink.end(), [](double column) { return column > 0; });
  QVERIFY(firstInk != ink.end());
  // Each digit's share of the field: its 7 logical pixels, from the first ink on.
  const double pitch = byteloom::layout::kFieldDigitWidth * ratio;
  const double start = static_cast<double>(firstInk - ink.begin());
  const double firstCentre = InkCentre(ink, start, pitch);
  for (int digit = 0; digit < 16; ++digit) {
    const double centre = InkCentre(ink, start + pitch * digit, pitch);
    // Digit by digit, the same distance on: no drift along the field.
    QVERIFY2(std::abs(centre - firstCentre - pitch * digit) <= 1.0,
             qPrintable(QStringLiteral("digit %1 centred at x %2, %3 expected")
                            .arg(digit)
                            .arg(centre)
                            .arg(firstCentre + pitch * digit)));
    // Under the cell of its group of four.
    const QRect cell = Scaled(component(cells[digit / 4]).geometry(), ratio);
    const double windowCentre = fieldRect.left() + centre;
    QVERIFY2(windowCentre > cell.left() && windowCentre < cell.right(),
             qPrintable(QStringLiteral("digit %1 centred at x %2, its cell from %3 to %4")
                            .arg(digit)
                            .arg(windowCentre)
                            .arg(cell.left())
                            .arg(cell.right())));
  }
}

void TestScaledText::lookFollowsTheWindowToAnotherScreen() {
  const QList<QScreen*> screens = QGuiApplication::screens();
  QCOMPARE(screens.size(), 2);
  QWindow* window = form_->windowHandle();
  QCOMPARE(window->screen(), screens[0]);
  const auto crisp = [&] {
    return (form_->edtHex->font().styleStrategy() & QFont::NoAntialias) != 0 &&
           (form_->lblHex->font().styleStrategy() & QFont::NoAntialias) != 0;
  };
  // What the user sees is drawn at the window's own ratio on each screen: the
  // bitmaps only where it is 1, the logo at that ratio and its layout size
  // (to the pixel: at 1.25 a whole number of device pixels is not exact);
  // tooltips and menus keep the desktop's font through the window's change.
  // (Qt 6.4 gives a window moved to the second screen that screen's ratio, a
  // moment after the move; Qt 6.8's offscreen screens leave the window's
  // ratio as it was.)
  const auto lookMatchesTheWindow = [&] {
    const qreal ratio = form_->devicePixelRatioF();
    return crisp() == qFuzzyCompare(ratio, 1.0) &&
           qFuzzyCompare(form_->imgMain->pixmap().devicePixelRatio(), ratio) &&
           form_->imgMain->pixmap().deviceIndependentSize().toSize() == QSize(142, 52) &&
           QToolTip::font().families() == DesktopFamiliesWithBuiltIn() &&
           QApplication::font("QMenu").families() == DesktopFamiliesWithBuiltIn();
  };
  const auto look = [&] {
    return QStringLiteral("window at ratio %1, logo at %2, text %3, tooltips in %4")
        .arg(form_->devicePixelRatioF())
        .arg(form_->imgMain->pixmap().devicePixelRatio())
        .arg(crisp() ? QStringLiteral("crisp") : QStringLiteral("smooth"),
             QToolTip::font().families().join(QLatin1Char(',')));
  };
  QVERIFY2(lookMatchesTheWindow(), qPrintable(look()));

  form_->move(screens[1]->geometry().topLeft() + QPoint(40, 40));
  QTRY_COMPARE(window->screen(), screens[1]);
  QTRY_VERIFY2(lookMatchesTheWindow(), qPrintable(look()));

  form_->move(screens[0]->geometry().topLeft() + QPoint(40, 40));
  QTRY_COMPARE(window->screen(), screens[0]);
  QTRY_VERIFY2(lookMatchesTheWindow(), qPrintable(look()));
}

BYTELOOM_GUI_TEST(TestScaledText)
#include "tst_scaled_text.moc"
