// A rejected text reads as rejected without its colour: in a greyscale shot
// of the window a wavy line lies under the text, inside the field, below the
// text's ink (tails included) and above the focus line, from the text's first
// column to its last and no further; it is gone once the text is edited or an
// accepted text committed. Light and dark palettes; run once per device pixel
// ratio under QT_SCALE_FACTOR (see CMakeLists.txt).
#include <QImage>
#include <QPalette>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

#include "form_fixture.h"
#include "look/colours/readable_colour.h"
#include "line_field/focus_line.h"
#include "line_field/line_field.h"

using byteloom::ContrastRatio;
using byteloom::FocusLineRect;
using byteloom::kVisibleContrast;
using byteloom::LineField;
using byteloom::testing::FormFixture;
using byteloom::testing::ThemePalette;
using byteloom::testing::CoveredPixels;

namespace {

enum class Edit { TypedDigit, AcceptedCommit };

// The window as a reader without colour vision sees it.
QImage GreyShot(QWidget& window) {
  return window.grab().toImage().convertToFormat(QImage::Format_Grayscale8);
}

// The device pixels that a logical rectangle touches.
QRect TouchedPixels(const QRect& rect, qreal ratio) {
  return QRect(QPoint(static_cast<int>(std::floor(rect.left() * ratio)),
                      static_cast<int>(std::floor(rect.top() * ratio))),
               QPoint(static_cast<int>(std::ceil((rect.right() + 1) * ratio)) - 1,
                      static_cast<int>(std::ceil((rect.bottom() + 1) * ratio)) - 1));
}

// The grey levels that stand out from the ground as a line must
// (kVisibleContrast), worked out once: the tests look at every pixel of
// several shots, at three times the size too.
class InkLevels {
 public:
  explicit InkLevels(int ground) {
    for (int level = 0; level < 256; ++level) {
      ink_[level] = ContrastRatio(QColor(level, level, level), QColor(ground, ground, ground)) >=
                    kVisibleContrast;
    }
  }
  bool At(const QImage& grey, int x, int y) const { return ink_[grey.constScanLine(y)[x]]; }

 private:
  std::array<bool, 256> ink_{};
};

// `grey` with the given device pixels blacked out.
QImage WithoutAreas(QImage grey, const std::vector<QRect>& areas) {
  for (const QRect& area : areas) {
    const QRect inside = area.intersected(grey.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
      std::memset(grey.scanLine(y) + inside.left(), 0, static_cast<std::size_t>(inside.width()));
    }
  }
  return grey;
}

// The first pixel in which two shots of the same size differ.
QPoint FirstDifference(const QImage& one, const QImage& other) {
  for (int y = 0; y < one.height(); ++y) {
    for (int x = 0; x < one.width(); ++x) {
      if (one.constScanLine(y)[x] != other.constScanLine(y)[x]) return {x, y};
    }
  }
  return {-1, -1};
}

// The lowest row of `area` in `colour` (a selection's ground); none: -1.
int LowestRowIn(const QImage& image, const QRect& area, const QColor& colour) {
  for (int y = area.bottom(); y >= area.top(); --y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (image.pixelColor(x, y) == colour) return y;
    }
  }
  return -1;
}

// The rows and columns of `area` that hold ink.
struct InkBox {
  int top = 0, bottom = -1, left = 0, right = -1;
  bool Empty() const { return bottom < top; }
};
InkBox InkIn(const QImage& grey, const QRect& area, const InkLevels& ink_levels) {
  InkBox ink{area.bottom() + 1, area.top() - 1, area.right() + 1, area.left() - 1};
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (!ink_levels.At(grey, x, y)) continue;
      ink = {std::min(ink.top, y), std::max(ink.bottom, y), std::min(ink.left, x),
             std::max(ink.right, x)};
    }
  }
  return ink;
}

// The middle row of the ink in one column of `band`; none where it has none.
std::optional<double> InkMiddle(const QImage& grey, const QRect& band, int x,
                                const InkLevels& ink_levels) {
  int top = band.bottom() + 1, bottom = band.top() - 1;
  for (int y = band.top(); y <= band.bottom(); ++y) {
    if (ink_levels.At(grey, x, y)) top = std::min(top, y), bottom = std::max(bottom, y);
  }
  if (bottom < top) return std::nullopt;
  return (top + bottom) / 2.0;
}

// How often a run of heights turns from rising to falling or back.
int Turns(const std::vector<double>& heights) {
  int turns = 0, lastDirection = 0;
  for (std::size_t i = 1; i < heights.size(); ++i) {
    const int direction = heights[i] > heights[i - 1] ? 1 : heights[i] < heights[i - 1] ? -1 : 0;
    if (direction == 0) continue;
    if (lastDirection != 0 && direction != lastDirection) ++turns;
    lastDirection = direction;
  }
  return turns;
}

}  // namespace

Q_DECLARE_METATYPE(Edit)

class TestRejectionMark : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { original_ = QApplication::palette(); }
  void cleanup() {
    form_.Close();
    QApplication::setPalette(original_);
  }

  void rejectionReadsWithoutColour_data();
  void rejectionReadsWithoutColour();

 private:
  // The focus in another field than `target`, so that `target` shows no caret
  // and no focus line.
  LineField& Elsewhere(const LineField& target) const {
    return &target == form_->edtDec ? *form_->edtHex : *form_->edtDec;
  }
  void FocusElsewhere(const LineField& target) const {
    Elsewhere(target).setFocus(Qt::MouseFocusReason);
  }
  FormFixture form_;
  QPalette original_;
};

void TestRejectionMark::rejectionReadsWithoutColour_data() {
  QTest::addColumn<QPalette>("palette");
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("keepFocus");  // the focus stays after Enter, the text selected
  QTest::addColumn<Edit>("edit");
  QTest::addColumn<QString>("accepted");  // what a commit then accepts
  const struct {
    const char* name;
    QPalette palette;
  } palettes[] = {
      {"light", QApplication::palette()},
      {"Adwaita dark through Qt's gtk3 theme",
       ThemePalette(QColor(0x24, 0x24, 0x24), QColor(0x32, 0x32, 0x32), QColor(0xee, 0xee, 0xec))},
      {"Breeze dark",
       ThemePalette(QColor(0x23, 0x26, 0x29), QColor(0x31, 0x36, 0x3b), QColor(0xfc, 0xfc, 0xfc))},
  };
  const struct {
    const char* name;
    const char* field;
    QString text;
    bool keepFocus;
    Edit edit;
    const char* accepted;
  } cases[] = {
      // Tails reach down into the rows below the digits: the wave stays clear.
      {"decimal, letters with tails, selected", "edtDec", "12gjpqy", true, Edit::TypedDigit, ""},
      {"decimal, beyond the range, focus moved on", "edtDec", "9999999999999999999", false,
       Edit::AcceptedCommit, "42"},
      // 16 characters, which the commit does not widen.
      {"big-endian, a sign, focus moved on", "edtHex", "00000000000000-5", false,
       Edit::TypedDigit, ""},
      {"little-endian, a letter, focus moved on", "edtHexLittleEndian", "x000000000000000",
       false, Edit::AcceptedCommit, "FF"},
      // Wider than the field: the wave runs along all of it.
      {"big-endian, CJK wider than the field, selected", "edtHex",
       QString(8, QChar(u'\u5B57')) + QString(8, QChar(u'\u8282')), true, Edit::AcceptedCommit,
       "ff"},
  };
  for (const auto& palette : palettes) {
    for (const auto& c : cases) {
      QTest::addRow("%s: %s", palette.name, c.name)
          << palette.palette << c.field << c.text << c.keepFocus << c.edit << c.accepted;
    }
  }
}

void TestRejectionMark::rejectionReadsWithoutColour() {
  QFETCH(QPalette, palette);
  QFETCH(QString, field);
  QFETCH(QString, text);
  QFETCH(bool, keepFocus);
  QFETCH(Edit, edit);
  QFETCH(QString, accepted);
  QApplication::setPalette(palette);
  QVERIFY(form_.Open());
  const qreal ratio = form_->devicePixelRatioF();
  LineField& target = *form_.Field(field);

  // The text as it shows before Enter, with the focus elsewhere: where its
  // ink lies.
  target.ReplaceContent(text.toStdU16String());
  FocusElsewhere(target);
  const QImage before = GreyShot(*form_);
  const QRect fieldPixels = CoveredPixels(target.geometry(), ratio);
  const QRect focusLine =
      CoveredPixels(FocusLineRect(target.size()).translated(target.pos()), ratio);
  const QRect aboveFocusLine(fieldPixels.topLeft(),
                             QPoint(fieldPixels.right(), focusLine.top() - 1));
  const InkLevels ink(before.constScanLine(aboveFocusLine.bottom())[aboveFocusLine.right()]);
  const InkBox textInk = InkIn(before, aboveFocusLine, ink);
  QVERIFY2(!textInk.Empty(), "the text shows");
  // Where the selection that Enter leaves reaches down to.
  target.setFocus(Qt::MouseFocusReason);
  target.selectAll();
  const int selectionBottom = LowestRowIn(form_->grab().toImage(), aboveFocusLine,
                                          target.palette().color(QPalette::Highlight));
  // Below the text and its selection and above the focus line, whether the
  // field has it or not.
  const QRect band(QPoint(fieldPixels.left(), std::max(textInk.bottom, selectionBottom) + 1),
                   aboveFocusLine.bottomRight());
  QVERIFY2(band.height() > 0, qPrintable(QStringLiteral("no room under the text, down to row %1")
                                             .arg(band.top() - 1 - fieldPixels.top())));

  target.setFocus(Qt::MouseFocusReason);
  QTest::keyClick(&target, Qt::Key_Return);
  QVERIFY(target.IsMarkedRejected());
  if (!keepFocus) FocusElsewhere(target);
  const QImage rejected = GreyShot(*form_);

  // Nothing changes outside the fields (the commit writes the other two).
  std::vector<QRect> fields;
  for (const LineField* each : {form_->edtDec, form_->edtHex, form_->edtHexLittleEndian}) {
    fields.push_back(TouchedPixels(each->geometry(), ratio));
  }
  const QImage rejectedOutside = WithoutAreas(rejected, fields);
  const QImage beforeOutside = WithoutAreas(before, fields);
  const QPoint changed = FirstDifference(rejectedOutside, beforeOutside);
  QVERIFY2(changed == QPoint(-1, -1), qPrintable(QStringLiteral("(%1, %2) changed, outside the field")
                                                     .arg(changed.x())
                                                     .arg(changed.y())));
  // Under every column of the text, a line in the band...
  std::vector<double> middles;
  for (int x = textInk.left; x <= textInk.right; ++x) {
    const std::optional<double> middle = InkMiddle(rejected, band, x, ink);
    QVERIFY2(middle, qPrintable(QStringLiteral("no mark under column %1").arg(x)));
    middles.push_back(*middle);
  }
  // ...that waves: a device pixel up and down at least (a straight line
  // keeps its rows), turning at least once over each 8 layout pixels.
  const auto [low, high] = std::minmax_element(middles.begin(), middles.end());
  const int turns = Turns(middles);
  qInfo("mark under columns %d to %d, rows %.1f to %.1f of the field, %d turns",
        textInk.left - fieldPixels.left(), textInk.right - fieldPixels.left(),
        *low - fieldPixels.top(), *high - fieldPixels.top(), turns);
  QVERIFY2(*high - *low >= 1.0, qPrintable(QString::number(*high - *low)));
  QVERIFY2(turns >= static_cast<int>(middles.size() / (8 * ratio)),
           qPrintable(QString::number(turns)));
  // Not beyond the text's last column (its spacing aside), nor on the
  // field's bottom rows where the focus line goes.
  const QRect beyond(QPoint(textInk.right + static_cast<int>(std::ceil(3 * ratio)) + 1, band.top()),
                     band.bottomRight());
  if (beyond.isValid()) QVERIFY(InkIn(rejected, beyond, ink).Empty());
  if (!keepFocus) {
    const QRect bottom(QPoint(fieldPixels.left(), focusLine.top()), fieldPixels.bottomRight());
    QVERIFY(InkIn(rejected, bottom, ink).Empty());
  }

  // An edit, or a commit of an accepted text, takes the mark away.
  target.setFocus(Qt::MouseFocusReason);
  target.selectAll();
  if (edit == Edit::TypedDigit) {
    QTest::keyClick(&target, Qt::Key_1);
  } else {
    target.PasteText(accepted);
    QTest::keyClick(&target, Qt::Key_Return);
  }
  QVERIFY(!target.IsMarkedRejected());
  FocusElsewhere(target);
  const InkBox left = InkIn(GreyShot(*form_), band, ink);
  QVERIFY2(left.Empty(), qPrintable(QStringLiteral("ink left under the text at (%1, %2)")
                                        .arg(left.left - fieldPixels.left())
                                        .arg(left.top - fieldPixels.top())));
}

BYTELOOM_GUI_TEST(TestRejectionMark)
#include "tst_rejection_mark.moc"
