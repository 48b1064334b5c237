// Every tooltip of the window, as the pointer shows it, reads in lines: no
// wider than a third of its screen, lines of about 60 characters where the
// screen has room, and lines spaced so that the ink of one never meets the
// next (tails included). Run in English and in each language at several device pixel
// ratios (see CMakeLists.txt).
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QRegularExpression>
#include <QScreen>
#include <QTextDocument>
#include <QToolTip>

#include <algorithm>
#include <utility>
#include <vector>

#include "help/hover_help.h"
#include "form_fixture.h"
#include "look/colours/readable_colour.h"

using byteloom::ContrastRatio;
using byteloom::testing::FormFixture;

namespace {

// Qt's tooltip window, while one shows.
QLabel* ShownTip() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->inherits("QTipLabel") && widget->isVisible()) return static_cast<QLabel*>(widget);
  }
  return nullptr;
}

// The runs of rows with ink in `image`: a text's lines, when they stay apart.
// A thin run just above the next is a mark standing clear above a line
// without tall letters (the dots of i and j, the accents of ó and ã), and
// counts with that line: a line's own body is over a quarter of `pitch` (the
// lines' spacing) tall, and lines lie further apart than a sixth of it.
int InkBands(const QImage& image, const QColor& ground, int pitch) {
  std::vector<std::pair<int, int>> runs;  // first row, row past the last
  for (int y = 0; y < image.height(); ++y) {
    bool ink = false;
    for (int x = 0; x < image.width() && !ink; ++x) {
      ink = ContrastRatio(image.pixelColor(x, y), ground) >= 1.5;
    }
    if (!ink) continue;
    if (!runs.empty() && runs.back().second == y) {
      runs.back().second = y + 1;
    } else {
      runs.emplace_back(y, y + 1);
    }
  }
  int bands = 0;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const bool thin = runs[i].second - runs[i].first < pitch / 4;
    const bool onTheNext = i + 1 < runs.size() && runs[i + 1].first - runs[i].second < pitch / 6;
    if (!(thin && onTheNext)) ++bands;
  }
  return bands;
}

// Whether the language's characters take about two Latin letters' width each.
bool WrittenWide() {
  const QLocale::Language language = QLocale::system().language();
  return language == QLocale::Chinese || language == QLocale::Japanese;
}

}  // namespace

class TestTooltips : public QObject {
  Q_OBJECT

 private slots:
  void init() { QVERIFY(form_.Open()); }
  void cleanup() {
    QToolTip::hideText();
    form_.Close();
  }

  void tooltipReadsInLines_data();
  void tooltipReadsInLines();

 private:
  FormFixture form_;
};

void TestTooltips::tooltipReadsInLines_data() {
  QTest::addColumn<QString>("component");
  // A cell then also tells what its bytes hold, a hexadecimal field the value's readings.
  QTest::addColumn<bool>("afterCommit");
  for (const auto& help : byteloom::hover::kFixedHelp) {
    const QString name = QString::fromUtf8(help.component.data(), help.component.size());
    QTest::newRow(qPrintable(name)) << name << false;
    if (name.startsWith(QLatin1String("edtHex"))) {
      QTest::addRow("%s after a commit", qPrintable(name)) << name << true;
    }
  }
  for (const auto& cell : byteloom::layout::kCells) {
    const QString name = QString::fromUtf8(cell.component.data(), cell.component.size());
    QTest::newRow(qPrintable(name)) << name << false;
    QTest::addRow("%s after a commit", qPrintable(name)) << name << true;
  }
}

void TestTooltips::tooltipReadsInLines() {
  QFETCH(QString, component);
  QFETCH(bool, afterCommit);
  if (afterCommit) {
    form_->edtDec->PasteText(QStringLiteral("-1234567890123456789"));
    QTest::keyClick(form_->edtDec, Qt::Key_Return);
  }
  auto* widget = form_->findChild<QWidget*>(component);
  QVERIFY(widget != nullptr);
  QVERIFY(!widget->toolTip().isEmpty());
  // The panel button shows only once the panel has folded.
  widget->show();

  const QPoint at = widget->rect().center();
  QHelpEvent hover(QEvent::ToolTip, at, widget->mapToGlobal(at));
  QCoreApplication::sendEvent(widget, &hover);
  QLabel* tip = nullptr;
  QTRY_VERIFY((tip = ShownTip()) != nullptr);
  QTRY_COMPARE(tip->windowOpacity(), 1.0);  // any fade-in over

  const QScreen* screen = tip->screen();
  const int third = screen->geometry().width() / 3;
  QTextDocument document;
  document.setHtml(tip->text());
  // Qt reads each line break as a newline.
  const QString shown = document.toPlainText();
  const QStringList lines = shown.split(QLatin1Char('\n'));
  qsizetype longest = 0;
  for (const QString& line : lines) longest = std::max(longest, line.size());
  qInfo("%s: %d x %d on a screen %d wide at ratio %.2f, %lld lines of up to %lld characters",
        qPrintable(component), tip->width(), tip->height(), screen->geometry().width(),
        tip->devicePixelRatioF(), static_cast<long long>(lines.size()),
        static_cast<long long>(longest));

  // The same text, only in lines (a break where Chinese has no space).
  const auto withoutSpaces = [](QString text) {
    return text.remove(QRegularExpression(QStringLiteral("\\s")));
  };
  const QString plain = widget->toolTip();
  QCOMPARE(withoutSpaces(shown), withoutSpaces(plain));
  QVERIFY2(tip->width() <= third,
           qPrintable(QStringLiteral("%1 px wide, a third of the screen is %2")
                          .arg(tip->width())
                          .arg(third)));
  // About 60 characters: no more than 60 that average, however narrow
  // (Latin letters and digits); Chinese and Japanese characters take about two each.
  const int averageWidth = QFontMetrics(tip->font()).averageCharWidth();
  for (const QString& line : lines) {
    const int width = QFontMetrics(tip->font()).horizontalAdvance(line);
    QVERIFY2(width <= 60 * averageWidth, qPrintable(line));
  }
  // A long text on a screen with room fills its lines to about 60.
  const bool roomFor60 = third > 64 * averageWidth;
  if (roomFor60 && QFontMetrics(tip->font()).horizontalAdvance(plain) > 120 * averageWidth) {
    QVERIFY2(longest >= (WrittenWide() ? 20 : 45),
             qPrintable(QString::number(longest)));
  }

  // Every line apart from the next: as many runs of ink as lines, inside the
  // tooltip's frame.
  const int margin = tip->margin();
  const QRect inside = tip->contentsRect().marginsRemoved(QMargins(margin, margin, margin, margin));
  const QImage shot = tip->grab(inside).toImage();
  const QColor ground = tip->palette().color(QPalette::ToolTipBase);
  const int pitch = static_cast<int>(shot.height() / lines.size());
  QCOMPARE(InkBands(shot, ground, pitch), lines.size());
}

BYTELOOM_GUI_TEST(TestTooltips)
#include "tst_tooltips.moc"
