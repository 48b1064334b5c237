// The contact panel: folded away once by the timer, then folded and unfolded
// by the panel button. Heights are client heights.
#include <QElapsedTimer>

#include "form_fixture.h"

using byteloom::testing::ComponentNamed;
using byteloom::testing::FormFixture;

namespace {

// The window opens at 222, the timer's tick folds it to 137, and the button then moves it between
// 217 and 137. Since 217 differs from 222, a height shows whether the window is still as it opened
// or has been folded and unfolded.
constexpr int kOpening = 222;
constexpr int kFolded = 137;
constexpr int kUnfolded = 217;

// Taken from the component's laid-out rectangle, not from the widget, so there is a point to click
// even while the button is hidden.
QPoint AboutButtonCentre() {
  const auto& rect = ComponentNamed("btnAbout").rect;
  return {rect.left + rect.width / 2, rect.top + rect.height / 2};
}

}  // namespace

// Each test, and each data row, gets a window of its own from init(), because a tick stops the
// timer and changes the height for good.
class TestPanel : public QObject {
  Q_OBJECT

 private slots:
  void init() { QVERIFY(form_.Open()); }
  void cleanup() { form_.Close(); }

  void tickFoldsOnceAndShowsButton();
  void clicksToggle_data();
  void clicksToggle();
  void clickAtAnyOtherHeightFolds();
  void tickLeavesTypingAlone();
  void minimisedWindowIsFoldedWhenRestored();
  void realTickComesAfterTenSeconds();

 private:
  // Calls the timer's handler directly, so a test has its tick at once; only the last test waits
  // for the real one.
  void tick() const { form_->tmrMainTimer(form_->tmrMain); }
  FormFixture form_;
};

void TestPanel::tickFoldsOnceAndShowsButton() {
  QCOMPARE(form_->height(), kOpening);
  QVERIFY(!form_->btnAbout->isVisible());
  // Before the tick the button is hidden: a click there reaches nothing.
  form_.Click(AboutButtonCentre());
  QCOMPARE(form_->height(), kOpening);

  tick();
  QCOMPARE(form_->height(), kFolded);
  QCOMPARE(form_->width(), 286);
  QVERIFY(form_->btnAbout->isVisible());
  // The tick leaves a different caption from the one a fold by click leaves, which is "关于".
  QCOMPARE(form_->btnAbout->text(), QStringLiteral("名片"));
  QVERIFY(!form_->tmrMain->isActive());
}

void TestPanel::clicksToggle_data() {
  QTest::addColumn<int>("clicks");
  QTest::addColumn<int>("height");
  QTest::addColumn<QString>("caption");
  // The tick has already folded the window to 137, so odd numbers of clicks end at 217 and even
  // ones at 137.
  QTest::newRow("one") << 1 << kUnfolded << "收起";
  QTest::newRow("two") << 2 << kFolded << "关于";
  QTest::newRow("three") << 3 << kUnfolded << "收起";
  QTest::newRow("four") << 4 << kFolded << "关于";
}

void TestPanel::clicksToggle() {
  QFETCH(int, clicks);
  QFETCH(int, height);
  QFETCH(QString, caption);
  tick();
  for (int i = 0; i < clicks; ++i) form_.Click(AboutButtonCentre());
  QCOMPARE(form_->height(), height);
  QCOMPARE(form_->width(), 286);
  QCOMPARE(form_->btnAbout->text(), caption);
  QCOMPARE(form_->pos(), QPoint(652, 286));
}

void TestPanel::clickAtAnyOtherHeightFolds() {
  tick();
  // 222 is neither the folded nor the unfolded height. Only a window at exactly 137 is expected to
  // unfold, so this click must fold.
  form_->setFixedHeight(kOpening);
  form_.Click(AboutButtonCentre());
  QCOMPARE(form_->height(), kFolded);
  QCOMPARE(form_->btnAbout->text(), QStringLiteral("关于"));
}

void TestPanel::tickLeavesTypingAlone() {
  form_->edtHex->setFocus();
  QTest::keyClicks(form_->edtHex, QStringLiteral("abc"));
  // Selecting just the "b" makes a stray select-all or a rewritten text show up in the checks
  // below.
  form_->edtHex->setSelection(1, 1);
  tick();
  QCOMPARE(QApplication::focusWidget(), form_->edtHex);
  QCOMPARE(form_->edtHex->text(), QStringLiteral("abc"));
  QCOMPARE(form_->edtHex->selectedText(), QStringLiteral("b"));
  QCOMPARE(CurrentValue, 0);
}

void TestPanel::minimisedWindowIsFoldedWhenRestored() {
  form_->showMinimized();
  QTRY_VERIFY(form_->isMinimized());
  tick();
  form_->showNormal();
  QTRY_VERIFY(!form_->isMinimized());
  QCOMPARE(form_->height(), kFolded);
  QVERIFY(form_->btnAbout->isVisible());
}

void TestPanel::realTickComesAfterTenSeconds() {
  // Measured from before the window is built, so never shorter than the timer's own wait.
  form_.Close();
  QElapsedTimer sinceBuilt;
  sinceBuilt.start();
  QVERIFY(form_.Open());
  QTRY_VERIFY_WITH_TIMEOUT(form_->height() == kFolded, 15000);
  QVERIFY(sinceBuilt.elapsed() >= 10000);
  // Qt's coarse timers may be off by 5%, so a ten-second one could fire after 9.5 seconds and
  // break the lower bound above.
  QCOMPARE(form_->tmrMain->timerType(), Qt::PreciseTimer);
  QVERIFY(form_->btnAbout->isVisible());
  QCOMPARE(form_->btnAbout->text(), QStringLiteral("名片"));
  QVERIFY(!form_->tmrMain->isActive());
}

BYTELOOM_GUI_TEST(TestPanel)
#include "tst_panel.moc"
