// How the window's text looks, read back from its pixels: the fonts built
// into the program, dark crisp strokes, each field's text on its label's
// row, and the web address underlined inside its label, the line broken
// beside the tails that reach into it.
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QRawFont>

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "form_fixture.h"
#include "layout/layout_strings.h"
#include "line_field/line_field.h"
#include "widgets/underline_gaps.h"

using byteloom::FromUtf8;
using byteloom::testing::FormFixture;
using byteloom::testing::Grab;

namespace {

// The ink of a text: every pixel of a region that differs from the region's
// commonest colour (its background), antialiased fringes included.
struct Ink {
  std::vector<int> grays;
  std::optional<int> topRow;
  std::optional<int> bottomRow;
  std::optional<int> leftColumn;
  std::optional<int> rightColumn;

  // The mean gray (0 black, 255 white) of the darker half of the ink pixels.
  double darkerHalfMean() const {
    std::vector<int> sorted = grays;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t half = std::max<std::size_t>(1, sorted.size() / 2);
    double sum = 0;
    for (std::size_t i = 0; i < half; ++i) sum += sorted[i];
    return sum / static_cast<double>(half);
  }
};

Ink InkIn(const QImage& image, const QRect& region) {
  std::map<QRgb, int> counts;
  for (int y = region.top(); y <= region.bottom(); ++y) {
    for (int x = region.left(); x <= region.right(); ++x) ++counts[image.pixel(x, y)];
  }
  const QRgb background =
      std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })
          ->first;
  Ink ink;
  for (int y = region.top(); y <= region.bottom(); ++y) {
    for (int x = region.left(); x <= region.right(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      if (pixel == background) continue;
      ink.grays.push_back(qGray(pixel));
      if (!ink.topRow) ink.topRow = y;
      ink.bottomRow = y;
      ink.leftColumn = std::min(x, ink.leftColumn.value_or(x));
      ink.rightColumn = std::max(x, ink.rightColumn.value_or(x));
    }
  }
  return ink;
}

// Every character the window writes in its Song face: the layout's captions,
// the panel button's later captions, and all printable ASCII a field may hold.
QString SongTexts() {
  QString texts;
  for (const auto& component : byteloom::layout::kComponents) texts += FromUtf8(component.caption);
  texts += FromUtf8(byteloom::layout::kAboutCaptionUnfolded);
  texts += FromUtf8(byteloom::layout::kAboutCaptionFolded);
  for (char16_t c = 0x20; c < 0x7F; ++c) texts += QChar(c);
  return texts;
}

}  // namespace

class TestTextLook : public QObject {
  Q_OBJECT

 private slots:
  void init() { QVERIFY(form_.Open()); }
  void cleanup() { form_.Close(); }

  void textUsesBuiltInSong_data();
  void textUsesBuiltInSong();
  void builtInSongHoldsEveryGlyphTheWindowDraws();
  void indicatorUsesBuiltInArrows();
  void textIsDark_data();
  void textIsDark();
  void fieldTextStartsOnItsLabelsRow_data();
  void fieldTextStartsOnItsLabelsRow();
  void webAddressIsUnderlinedInsideItsLabel();
  void writtenTextShowsFromItsFirstCharacter_data();
  void writtenTextShowsFromItsFirstCharacter();
  void underlineRuns_data();
  void underlineRuns();

 private:
  QWidget& component(const QString& name) {
    auto* widget = form_->findChild<QWidget*>(name);
    if (widget == nullptr) qFatal("no component %s", qPrintable(name));
    return *widget;
  }
  FormFixture form_;
};

void TestTextLook::textUsesBuiltInSong_data() {
  QTest::addColumn<QString>("name");
  for (const auto& component : byteloom::layout::kComponents) {
    if (component.kind == byteloom::layout::Kind::Label || component.kind == byteloom::layout::Kind::Edit ||
        component.kind == byteloom::layout::Kind::SpeedButton) {
      QTest::newRow(std::string(component.name).c_str()) << FromUtf8(component.name);
    }
  }
}

void TestTextLook::textUsesBuiltInSong() {
  QFETCH(QString, name);
  const QFont font = component(name).font();
  QCOMPARE(QFontInfo(font).family(), QStringLiteral("Byteloom Song"));
  QVERIFY(font.styleStrategy() & QFont::NoAntialias);
}

void TestTextLook::builtInSongHoldsEveryGlyphTheWindowDraws() {
  // The face itself, not a fallback from the system, has each character.
  const QRawFont song = QRawFont::fromFont(form_->lblADs->font());
  QCOMPARE(song.familyName(), QStringLiteral("Byteloom Song"));
  for (const uint code : SongTexts().toUcs4()) {
    QVERIFY2(song.supportsCharacter(code), qPrintable(QStringLiteral("U+%1").arg(code, 4, 16, QLatin1Char('0'))));
  }
}

void TestTextLook::indicatorUsesBuiltInArrows() {
  const QRawFont arrows = QRawFont::fromFont(form_->lblDirIcon->font());
  QCOMPARE(arrows.familyName(), QStringLiteral("Byteloom Arrows"));
  QVERIFY(arrows.supportsCharacter(0x2B06));
  QVERIFY(arrows.supportsCharacter(0x2B07));
}

void TestTextLook::textIsDark_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("fieldText");  // empty: the component's own caption
  QTest::newRow("lblDec") << "lblDec" << "";
  QTest::newRow("lblHex") << "lblHex" << "";
  QTest::newRow("lblHexLittleEndian") << "lblHexLittleEndian" << "";
  QTest::newRow("edtDec") << "edtDec" << "255";
  QTest::newRow("edtDec negative") << "edtDec" << "-9223372036854775808";
  QTest::newRow("edtHex") << "edtHex" << "0123456789ABCDEF";
  QTest::newRow("edtHexLittleEndian") << "edtHexLittleEndian" << "abcdef0123456789";
  QTest::newRow("btnCopyHexAll") << "btnCopyHexAll" << "";
  QTest::newRow("btnCopyHexSel") << "btnCopyHexSel" << "";
  QTest::newRow("lblCompanyName") << "lblCompanyName" << "";
  QTest::newRow("lblMobile") << "lblMobile" << "";
  QTest::newRow("lblURL") << "lblURL" << "";
  QTest::newRow("lblADs") << "lblADs" << "";
}

void TestTextLook::textIsDark() {
  QFETCH(QString, name);
  QFETCH(QString, fieldText);
  QWidget& widget = component(name);
  if (auto* field = qobject_cast<byteloom::LineField*>(&widget)) {
    field->ReplaceContent(fieldText.toStdU16String());
    field->clearFocus();  // no caret among the digits
  }
  const Ink ink = InkIn(Grab(widget), widget.rect());
  QVERIFY(ink.grays.size() >= 20);
  const double mean = ink.darkerHalfMean();
  QVERIFY2(mean <= 60.0, qPrintable(QStringLiteral("darker half of the ink averages gray %1").arg(mean)));
}

void TestTextLook::fieldTextStartsOnItsLabelsRow_data() {
  QTest::addColumn<QString>("label");
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("fieldText");
  QTest::newRow("decimal") << "lblDec" << "edtDec" << "255";
  QTest::newRow("decimal, every digit") << "lblDec" << "edtDec" << "-1234567890";
  QTest::newRow("big-endian") << "lblHex" << "edtHex" << "00000000000000FF";
  QTest::newRow("big-endian, small letters") << "lblHex" << "edtHex" << "abcdefabcdefabcd";
  QTest::newRow("little-endian") << "lblHexLittleEndian" << "edtHexLittleEndian" << "FF00000000000000";
}

void TestTextLook::fieldTextStartsOnItsLabelsRow() {
  QFETCH(QString, label);
  QFETCH(QString, field);
  QFETCH(QString, fieldText);
  auto& edit = static_cast<byteloom::LineField&>(component(field));
  edit.ReplaceContent(fieldText.toStdU16String());
  edit.clearFocus();
  const QImage window = Grab(*form_);
  const QRect labelRect = component(label).geometry();
  // The field's text columns only: the field's right part lies over nothing but white.
  QRect textRect = edit.geometry();
  textRect.setWidth(7 * static_cast<int>(fieldText.size()));
  const Ink labelInk = InkIn(window, labelRect);
  const Ink fieldInk = InkIn(window, textRect);
  QVERIFY(labelInk.topRow && fieldInk.topRow);
  QVERIFY2(qAbs(*labelInk.topRow - *fieldInk.topRow) <= 1,
           qPrintable(QStringLiteral("label ink from row %1, field ink from row %2")
                          .arg(*labelInk.topRow)
                          .arg(*fieldInk.topRow)));
}

void TestTextLook::webAddressIsUnderlinedInsideItsLabel() {
  QLabel* url = form_->lblURL;
  const QImage image = Grab(*url);
  const QColor linkBlue(0, 0, 255);
  const int textWidth = url->fontMetrics().horizontalAdvance(url->text());
  QVERIFY(textWidth > 0 && textWidth <= url->width());
  // The line: the label's last row, blue under the whole text but for a gap
  // of one pixel either side of each tail that reaches into that row: those
  // of "y", "p" and "g" in "byteloom.example.org".
  const int lastRow = image.height() - 1;
  int gaps = 0;
  for (int x = 0; x < textWidth; ++x) {
    if (QColor(image.pixel(x, lastRow)) == linkBlue) continue;
    ++gaps;
    const bool blueBeside = (x == 0 || QColor(image.pixel(x - 1, lastRow)) == linkBlue) &&
                            (x + 1 == textWidth || QColor(image.pixel(x + 1, lastRow)) == linkBlue);
    QVERIFY2(blueBeside, qPrintable(QStringLiteral("a gap of one pixel at x %1").arg(x)));
  }
  QCOMPARE(gaps, 6);
  // The line does not run on past the text, and the text above it is blue too.
  if (textWidth < url->width()) QVERIFY(QColor(image.pixel(textWidth, lastRow)) != linkBlue);
  const Ink text = InkIn(image, QRect(0, 0, textWidth, lastRow));
  QVERIFY(text.grays.size() >= 50);
  QVERIFY(std::all_of(text.grays.begin(), text.grays.end(), [&](int gray) { return gray == qGray(linkBlue.rgb()); }));
}

void TestTextLook::writtenTextShowsFromItsFirstCharacter_data() {
  QTest::addColumn<QString>("scrolled");   // the field that once held a text wider than itself
  QTest::addColumn<QString>("committed");  // the field then typed in and committed
  QTest::addColumn<QString>("typed");
  QTest::newRow("big-endian, written by the decimal commit") << "edtHex" << "edtDec" << "255";
  QTest::newRow("little-endian, written by the decimal commit")
      << "edtHexLittleEndian" << "edtDec" << "-2";
  QTest::newRow("decimal, written by the big-endian commit") << "edtDec" << "edtHex" << "ff";
  QTest::newRow("big-endian, widened by its own commit") << "edtHex" << "edtHex" << "ff";
  QTest::newRow("little-endian, widened by its own commit")
      << "edtHexLittleEndian" << "edtHexLittleEndian" << "ff";
}

void TestTextLook::writtenTextShowsFromItsFirstCharacter() {
  QFETCH(QString, scrolled);
  QFETCH(QString, committed);
  QFETCH(QString, typed);
  byteloom::LineField& wide = *form_.Field(scrolled);
  wide.setFocus(Qt::MouseFocusReason);
  // Wide characters up to the field's limit, with the caret at their end.
  wide.PasteText(QString(static_cast<int>(wide.MaxInputLength()), QChar(0x4E2D)));
  QVERIFY(wide.fontMetrics().horizontalAdvance(wide.text()) > wide.width());
  Grab(wide);  // a field scrolls as it paints

  byteloom::LineField& target = *form_.Field(committed);
  target.setFocus(Qt::TabFocusReason);
  target.SelectWholeContent();  // as Tab does when the focus comes from elsewhere
  QTest::keyClicks(&target, typed);
  QTest::keyClick(&target, Qt::Key_Return);
  QVERIFY(wide.text() != QString(static_cast<int>(wide.MaxInputLength()), QChar(0x4E2D)));
  target.clearFocus();

  // The same text in a field that never scrolled: where its ink lies.
  byteloom::LineField fresh;
  fresh.setFont(wide.font());
  fresh.resize(wide.size());
  fresh.ReplaceContent(wide.FieldContent());
  const Ink expected = InkIn(Grab(fresh), fresh.rect());
  const Ink shown = InkIn(Grab(wide), wide.rect());
  QVERIFY(expected.leftColumn && shown.leftColumn);
  QVERIFY2(shown.leftColumn == expected.leftColumn && shown.rightColumn == expected.rightColumn,
           qPrintable(QStringLiteral("\"%1\" inked from x %2 to %3, unscrolled from %4 to %5")
                          .arg(wide.text())
                          .arg(*shown.leftColumn)
                          .arg(*shown.rightColumn)
                          .arg(*expected.leftColumn)
                          .arg(*expected.rightColumn)));
}

// Ink pictures as rows of text, '#' for ink; the line lies on the last row.
void TestTextLook::underlineRuns_data() {
  QTest::addColumn<QStringList>("rows");
  QTest::addColumn<QString>("line");  // '-' where the line is drawn
  QTest::newRow("no tails") << QStringList{"#..#..#", "......."} << "-------";
  QTest::newRow("letters on the row above keep their line")
      << QStringList{"#######", "......."} << "-------";
  QTest::newRow("a tail in the middle") << QStringList{"...#...", "...#..."} << "--...--";
  QTest::newRow("a wide tail") << QStringList{"..##...", "..##..."} << "-....--";
  QTest::newRow("a tail at the edge") << QStringList{"#......", "#......"} << "..-----";
  QTest::newRow("tails two apart share their gap")
      << QStringList{"#.#....", "#.#...."} << "....---";
}

void TestTextLook::underlineRuns() {
  QFETCH(QStringList, rows);
  QFETCH(QString, line);
  QImage ink(static_cast<int>(rows.first().size()), static_cast<int>(rows.size()),
             QImage::Format_ARGB32_Premultiplied);
  ink.fill(Qt::transparent);
  for (int y = 0; y < ink.height(); ++y) {
    for (int x = 0; x < ink.width(); ++x) {
      if (rows[y][x] == u'#') ink.setPixel(x, y, qRgba(0, 0, 0, 255));
    }
  }
  const int lastRow = ink.height() - 1;
  QString drawn(ink.width(), u'.');
  for (const byteloom::Run& run : byteloom::UnderlineRuns(ink, ink.width(), lastRow, lastRow, 1)) {
    for (int x = run.left; x < run.left + run.width; ++x) drawn[x] = u'-';
  }
  QCOMPARE(drawn, line);
}

BYTELOOM_GUI_TEST(TestTextLook)
#include "tst_text_look.moc"
