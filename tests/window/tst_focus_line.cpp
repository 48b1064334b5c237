// A keyboard user sees at a glance which field has the focus, with the caret
// off and nothing selected: shots of the window with a field focused by Tab
// and with no field focused differ only inside that field, in a line along its
// bottom edge at least 2 device pixels thick, in one colour seen (3:1) against
// both the field and the window, under no digit and below the text's
// underline. Light and dark palettes; run once per device pixel ratio under
// QT_SCALE_FACTOR (see CMakeLists.txt).
#include <QImage>
#include <QPalette>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>

#include "form_fixture.h"
#include "look/colours/readable_colour.h"
#include "line_field/line_field.h"

using byteloom::ContrastRatio;
using byteloom::kVisibleContrast;
using byteloom::LineField;
using byteloom::testing::FormFixture;
using byteloom::testing::ThemePalette;
using byteloom::testing::Grab;
using byteloom::testing::CoveredPixels;

namespace {

// The device pixels that a logical rectangle touches.
QRect DevicePixels(const QRect& rect, qreal ratio) {
  return QRect(QPoint(static_cast<int>(std::floor(rect.left() * ratio)),
                      static_cast<int>(std::floor(rect.top() * ratio))),
               QPoint(static_cast<int>(std::ceil((rect.right() + 1) * ratio)) - 1,
                      static_cast<int>(std::ceil((rect.bottom() + 1) * ratio)) - 1));
}

// Whether the caret shows in `focused`: a pixel of `area` that differs from
// the window without the focus (the caret inverts what it covers).
bool CaretShows(const QImage& focused, const QImage& unfocused, const QRect& area) {
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (focused.pixel(x, y) != unfocused.pixel(x, y)) return true;
    }
  }
  return false;
}

// The lowest device row of ink that `text` leaves in a field of this font and
// size when underlined: the text's descenders and its underline lie above it.
int UnderlinedTextBottom(const LineField& field, const QString& text) {
  LineField underlined;
  QFont font = field.font();
  font.setUnderline(true);
  underlined.setFont(font);
  underlined.resize(field.size());
  underlined.ReplaceContent(text.toStdU16String());
  const QImage image = Grab(underlined);
  const QRgb ground = image.pixel(image.width() - 1, 0);
  int bottom = -1;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != ground) bottom = y;
    }
  }
  return bottom;
}

}  // namespace

class TestFocusLine : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { original_ = QApplication::palette(); }
  void cleanup() {
    form_.Close();
    QApplication::setPalette(original_);
  }

  void focusedFieldIsMarked_data();
  void focusedFieldIsMarked();

 private:
  FormFixture form_;
  QPalette original_;
};

void TestFocusLine::focusedFieldIsMarked_data() {
  QTest::addColumn<QPalette>("palette");
  QTest::addColumn<QString>("from");   // Tab goes from this field...
  QTest::addColumn<QString>("field");  // ...to this one
  QTest::addColumn<QString>("text");
  QTest::addColumn<Qt::Key>("caretKey");  // ends the selection that Tab made
  const struct {
    const char* name;
    QPalette palette;
  } palettes[] = {
      {"light", QApplication::palette()},
      {"Adwaita dark through Qt's gtk3 theme",
       ThemePalette(QColor(0x24, 0x24, 0x24), QColor(0x32, 0x32, 0x32), QColor(0xee, 0xee, 0xec))},
      {"Breeze dark",
       ThemePalette(QColor(0x23, 0x26, 0x29), QColor(0x31, 0x36, 0x3b), QColor(0xfc, 0xfc, 0xfc))},
      // White fields on a grey window: the line's own blue is too close to the
      // grey and has to darken.
      {"white fields on a mid grey window", ThemePalette(Qt::white, QColor(0x80, 0x80, 0x80), Qt::black)},
  };
  const struct {
    const char* name;
    const char* from;
    const char* field;
    const char* text;
    Qt::Key caretKey;
  } cases[] = {
      {"decimal, most negative, End", "edtHexLittleEndian", "edtDec", "-9223372036854775808", Qt::Key_End},
      {"decimal, empty", "edtHexLittleEndian", "edtDec", "", Qt::Key_End},
      // At Home the caret lies on the first digit's edge.
      {"big-endian, Home", "edtDec", "edtHex", "0123456789ABCDEF", Qt::Key_Home},
      {"little-endian, small letters, End", "edtHex", "edtHexLittleEndian", "abcdef0123456789",
       Qt::Key_End},
  };
  for (const auto& palette : palettes) {
    for (const auto& c : cases) {
      QTest::addRow("%s: %s", palette.name, c.name)
          << palette.palette << c.from << c.field << c.text << c.caretKey;
    }
  }
}

void TestFocusLine::focusedFieldIsMarked() {
  QFETCH(QPalette, palette);
  QFETCH(QString, from);
  QFETCH(QString, field);
  QFETCH(QString, text);
  QFETCH(Qt::Key, caretKey);
  QApplication::setPalette(palette);
  QVERIFY(form_.Open());
  const qreal ratio = form_->devicePixelRatioF();
  LineField& target = *form_.Field(field);
  target.ReplaceContent(text.toStdU16String());
  QApplication::focusWidget()->clearFocus();
  const QImage unfocused = Grab(*form_);

  // As a keyboard user gets there: Tab, then a key that drops the selection.
  form_.Field(from)->setFocus(Qt::MouseFocusReason);
  QTest::keyClick(form_.Field(from), Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), &target);
  QTest::keyClick(&target, caretKey);
  QVERIFY(!target.hasSelectedText());
  // The caret blinks on the text's line, which an underlined text's ink spans.
  const QRect fieldPixels = DevicePixels(target.geometry(), ratio);
  const int underlineBottom = UnderlinedTextBottom(target, text + QStringLiteral("0gjpqy"));
  QVERIFY(underlineBottom >= 0);
  QRect caret = DevicePixels(target.CaretRect().translated(target.pos()), ratio);
  caret.setBottom(std::min(caret.bottom(), fieldPixels.top() + underlineBottom));
  QImage focused;
  QTRY_VERIFY_WITH_TIMEOUT(!CaretShows(focused = Grab(*form_), unfocused, caret), 3000);

  // Every changed pixel lies in the field, in one colour, on the field's ground.
  const QColor fieldGround = target.palette().color(QPalette::Base);
  const QColor windowGround = unfocused.pixelColor(1, 1);
  QCOMPARE(windowGround, form_->palette().color(QPalette::Window));
  std::set<QRgb> colours;
  std::map<int, int> changedPerColumn;
  std::optional<int> topChangedRow;
  QCOMPARE(focused.size(), unfocused.size());
  for (int y = 0; y < focused.height(); ++y) {
    for (int x = 0; x < focused.width(); ++x) {
      if (focused.pixel(x, y) == unfocused.pixel(x, y)) continue;
      QVERIFY2(fieldPixels.contains(x, y),
               qPrintable(QStringLiteral("(%1, %2) changed, outside the field").arg(x).arg(y)));
      QVERIFY2(unfocused.pixelColor(x, y) == fieldGround,
               qPrintable(QStringLiteral("(%1, %2) changed over the text").arg(x).arg(y)));
      colours.insert(focused.pixel(x, y));
      ++changedPerColumn[x];
      topChangedRow = std::min(y, topChangedRow.value_or(y));
    }
  }
  QCOMPARE(colours.size(), std::size_t{1});
  const QColor line = QColor::fromRgb(*colours.begin());
  const double onField = ContrastRatio(line, fieldGround);
  const double onWindow = ContrastRatio(line, windowGround);
  int changed = 0;
  for (const auto& [x, rows] : changedPerColumn) changed += rows;
  qInfo("%d pixels changed, from field row %d: line %s, %.2f:1 on the field's %s, %.2f:1 on the "
        "window's %s",
        changed, *topChangedRow - fieldPixels.top(), qPrintable(line.name()), onField,
        qPrintable(fieldGround.name()), onWindow, qPrintable(windowGround.name()));
  QVERIFY2(onField >= kVisibleContrast, qPrintable(QString::number(onField)));
  QVERIFY2(onWindow >= kVisibleContrast, qPrintable(QString::number(onWindow)));

  // Along the whole field, at least two device pixels thick...
  const QRect covered = CoveredPixels(target.geometry(), ratio);
  for (int x = covered.left(); x <= covered.right(); ++x) {
    const int rows = changedPerColumn[x];
    QVERIFY2(rows >= 2, qPrintable(QStringLiteral("%1 rows changed at x %2").arg(rows).arg(x)));
  }
  // ...and below where an underlined text, tails and all, leaves ink.
  QVERIFY2(*topChangedRow - fieldPixels.top() > underlineBottom,
           qPrintable(QStringLiteral("line from field row %1, underlined text down to row %2")
                          .arg(*topChangedRow - fieldPixels.top())
                          .arg(underlineBottom)));
}

BYTELOOM_GUI_TEST(TestFocusLine)
#include "tst_focus_line.moc"
