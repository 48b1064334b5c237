// The letters that a reader could take for digits ("l" and "1", "g" and "8",
// "O" and "0") differ clearly in the window's caption and field fonts at
// every scale: drawn the way the window draws them, into an image of the
// screen's device pixel ratio, the two glyphs differ in a good share of their
// ink however they are laid over each other, not in a row or two of pixels,
// and the "g" has one closed counter where the "8" has two. At a ratio of 1
// the fonts draw the face's bitmaps, whose "l" and "g" were drawn apart from
// the "1" and "8"; its "O" and "0" are the source's own.
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "form_fixture.h"
#include "look/fonts/fonts.h"

using byteloom::layout::FontRole;
Q_DECLARE_METATYPE(FontRole)

namespace {

// A glyph as ink coverage, 0 (ground) to 1 (text colour), per device pixel.
struct InkCoverage {
  int width = 0;
  int height = 0;
  std::vector<double> coverage;
  double At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    return coverage[static_cast<std::size_t>(y * width + x)];
  }
};

// `character` drawn black on white in `font` on a screen of `ratio`, with
// room of an em around it.
InkCoverage Drawn(QChar character, const QFont& font, qreal ratio) {
  const int em = font.pixelSize();
  QImage image(QSize(3 * em, 3 * em) * ratio, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(em, 2 * em), QString(character));
  }
  InkCoverage ink{image.width(), image.height(), {}};
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) ink.coverage.push_back((255 - qGray(image.pixel(x, y))) / 255.0);
  }
  return ink;
}

// The share of the two glyphs' ink that differs with `b` moved by (dx, dy):
// for one-colour glyphs, the pixels inked in one of them only, over those
// inked in either.
double DifferingShare(const InkCoverage& a, const InkCoverage& b, int dx, int dy) {
  double differing = 0;
  double either = 0;
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      const double inA = a.At(x, y);
      const double inB = b.At(x - dx, y - dy);
      differing += std::abs(inA - inB);
      either += std::max(inA, inB);
    }
  }
  return either > 0 ? differing / either : 0;
}

// The least differing share over every placement of one glyph on the other
// within a third of an em: how they differ in shape, wherever each sits in
// its advance.
double LeastDifferingShare(const InkCoverage& a, const InkCoverage& b, int reach) {
  double least = 1;
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) least = std::min(least, DifferingShare(a, b, dx, dy));
  }
  return least;
}

// The glyph's closed counters: the regions of ground that ink closes in all
// round, however faint the ink (from 15 % of the text colour on).
int ClosedCounters(const InkCoverage& ink) {
  std::vector<bool> seen(ink.coverage.size());
  const auto isGround = [&](QPoint at) { return ink.At(at.x(), at.y()) < 0.15; };
  const auto index = [&](QPoint at) { return static_cast<std::size_t>(at.y() * ink.width + at.x()); };
  // Fills the ground reachable from `start` by rook's moves; true where it
  // reaches the image's edge.
  const auto fillReachesEdge = [&](QPoint start) {
    bool open = false;
    std::vector<QPoint> stack{start};
    seen[index(start)] = true;
    while (!stack.empty()) {
      const QPoint at = stack.back();
      stack.pop_back();
      for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
        const QPoint next = at + step;
        if (next.x() < 0 || next.y() < 0 || next.x() >= ink.width || next.y() >= ink.height) {
          open = true;
        } else if (!seen[index(next)] && isGround(next)) {
          seen[index(next)] = true;
          stack.push_back(next);
        }
      }
    }
    return open;
  };
  int counters = 0;
  for (int y = 0; y < ink.height; ++y) {
    for (int x = 0; x < ink.width; ++x) {
      const QPoint at(x, y);
      if (!seen[index(at)] && isGround(at) && !fillReachesEdge(at)) ++counters;
    }
  }
  return counters;
}

// The window's two fonts at every device pixel ratio of a screen, as the
// table's first two columns; at 1 only where the letter's bitmaps were
// redrawn. `more` adds the row's other columns.
void AddFontsAndRatios(const QString& pair, bool withBitmaps, const std::function<void(QTestData&)>& more) {
  for (const FontRole role : {FontRole::Form, FontRole::Field}) {
    for (const qreal ratio : {1.0, 1.25, 1.5, 1.75, 2.0, 3.0}) {
      if (ratio == 1.0 && !withBitmaps) continue;
      QTestData& row = QTest::addRow("%s %s at %gx", qPrintable(pair),
                                     role == FontRole::Form ? "caption" : "field", ratio)
                       << role << ratio;
      more(row);
    }
  }
}

}  // namespace

class TestDistinctLetters : public QObject {
  Q_OBJECT

 private slots:
  void lettersDifferFromDigits_data();
  void lettersDifferFromDigits();
  void gHasOneCounterWhereEightHasTwo_data();
  void gHasOneCounterWhereEightHasTwo();
};

void TestDistinctLetters::lettersDifferFromDigits_data() {
  QTest::addColumn<FontRole>("role");
  QTest::addColumn<qreal>("ratio");
  QTest::addColumn<QChar>("letter");
  QTest::addColumn<QChar>("digit");
  QTest::addColumn<double>("leastShare");
  // Each least share lies above what the source face's pair came to at any
  // ratio in either font: its "l" and "1" at most 0.29, its "O" and "0" 0.49.
  // Its "g" differed from the "8" in 0.55 of the ink and more, for its
  // smaller, lower place; its likeness was in its two counters (below).
  const struct {
    QChar letter;
    QChar digit;
    bool redrawnBitmaps;
    double leastShare;
  } pairs[] = {{u'l', u'1', true, 0.32}, {u'g', u'8', true, 0.32}, {u'O', u'0', false, 0.55}};
  for (const auto& pair : pairs) {
    AddFontsAndRatios(QString(pair.letter) + u'/' + pair.digit, pair.redrawnBitmaps,
                      [&](QTestData& row) { row << pair.letter << pair.digit << pair.leastShare; });
  }
}

void TestDistinctLetters::lettersDifferFromDigits() {
  QFETCH(FontRole, role);
  QFETCH(qreal, ratio);
  QFETCH(QChar, letter);
  QFETCH(QChar, digit);
  QFETCH(double, leastShare);
  const QFont font = byteloom::FontFor(role, ratio);
  const InkCoverage letterInk = Drawn(letter, font, ratio);
  const InkCoverage digitInk = Drawn(digit, font, ratio);
  const int reach = qRound(font.pixelSize() * ratio / 3);
  const double share = LeastDifferingShare(letterInk, digitInk, reach);
  QVERIFY2(share >= leastShare, qPrintable(QStringLiteral("%1 of the ink differs").arg(share, 0, 'f', 3)));
}

void TestDistinctLetters::gHasOneCounterWhereEightHasTwo_data() {
  QTest::addColumn<FontRole>("role");
  QTest::addColumn<qreal>("ratio");
  AddFontsAndRatios(QStringLiteral("g/8"), true, [](QTestData&) {});
}

void TestDistinctLetters::gHasOneCounterWhereEightHasTwo() {
  QFETCH(FontRole, role);
  QFETCH(qreal, ratio);
  const QFont font = byteloom::FontFor(role, ratio);
  QCOMPARE(ClosedCounters(Drawn(u'8', font, ratio)), 2);
  QCOMPARE(ClosedCounters(Drawn(u'g', font, ratio)), 1);
}

BYTELOOM_GUI_TEST(TestDistinctLetters)
#include "tst_distinct_letters.moc"
