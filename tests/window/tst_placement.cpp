// Where the window opens on an 800x600 offscreen screen, too narrow for the
// window's place: the whole frame moved just onto the screen,
// once the platform has put a frame around it.
#include <QScreen>

#include "form_fixture.h"

using byteloom::testing::FormFixture;

class TestPlacement : public QObject {
  Q_OBJECT

 private slots:
  void init() { QVERIFY(form_.Open()); }
  void cleanup() { form_.Close(); }

  void frameMovedJustOntoTheScreen();
  void foldKeepsThePlace();
  void aMoveByTheUserStays();

 private:
  FormFixture form_;
};

void TestPlacement::frameMovedJustOntoTheScreen() {
  const QRect available = form_->screen()->availableGeometry();
  QCOMPARE(available.size(), QSize(800, 600));
  QVERIFY2(form_->frameGeometry().size() != form_->size(),
           "the platform draws no frame: nothing to check");
  // The platform reports the frame's new place through its event queue.
  QTRY_VERIFY(available.contains(form_->frameGeometry()));
  const QRect frame = form_->frameGeometry();
  QCOMPARE(frame.right(), available.right());
  QCOMPARE(frame.top(), 286);
}

void TestPlacement::foldKeepsThePlace() {
  const QRect frame = form_->frameGeometry();
  form_->tmrMainTimer(form_->tmrMain);
  QCOMPARE(form_->size(), QSize(286, 137));
  QCOMPARE(form_->pos(), frame.topLeft());
}

void TestPlacement::aMoveByTheUserStays() {
  form_->move(10, 20);
  QTest::qWait(50);
  QCOMPARE(form_->pos(), QPoint(10, 20));
}

BYTELOOM_GUI_TEST(TestPlacement)
#include "tst_placement.moc"
