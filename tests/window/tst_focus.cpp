// Focus and selection of the fields: Tab order with the whole text selected
// on entry, selections that outlive the focus and the window's deactivation,
// and the platform's own paste held to the field's limit.
#include <QAction>
#include <QMenu>
#include <QMimeData>

#include "form_fixture.h"

using byteloom::LineField;
using byteloom::testing::FormFixture;

class TestFocus : public QObject {
  Q_OBJECT

 private slots:
  void init() { QVERIFY(form_.Open()); }
  void cleanup() { form_.Close(); }

  void tabOrderSelectsWholeText_data();
  void tabOrderSelectsWholeText();
  void selectionSurvivesFocusMovingAway();
  void mousePressGivesFocusWithoutSelectingAll();
  void windowReactivationKeepsSelections();
  void selectionShowsOnlyWithFocus();
  void contextMenuPasteIsHeldToLimit();
  void dropsAreRefused();

 private:
  void fillFields() const {
    form_->edtDec->ReplaceContent(u"255");
    form_->edtHex->ReplaceContent(u"00000000000000FF");
    form_->edtHexLittleEndian->ReplaceContent(u"FF00000000000000");
  }
  FormFixture form_;
};

void TestFocus::tabOrderSelectsWholeText_data() {
  QTest::addColumn<Qt::Key>("key");
  QTest::addColumn<QStringList>("order");
  QTest::newRow("Tab") << Qt::Key_Tab << QStringList{"edtHex", "edtHexLittleEndian", "edtDec", "edtHex"};
  QTest::newRow("Backtab") << Qt::Key_Backtab << QStringList{"edtHexLittleEndian", "edtHex", "edtDec", "edtHexLittleEndian"};
}

void TestFocus::tabOrderSelectsWholeText() {
  QFETCH(Qt::Key, key);
  QFETCH(QStringList, order);
  fillFields();
  // A partial selection left in each field is replaced by the whole text on entry.
  for (auto* field : {form_->edtHex, form_->edtHexLittleEndian}) field->setSelection(2, 3);
  form_->edtDec->setFocus(Qt::MouseFocusReason);
  form_->edtDec->setSelection(1, 1);

  for (const QString& expected : order) {
    QTest::keyClick(QApplication::focusWidget(), key);
    auto* focused = qobject_cast<LineField*>(QApplication::focusWidget());
    QVERIFY(focused != nullptr);
    QCOMPARE(focused->objectName(), expected);
    QCOMPARE(focused->selectedText(), focused->text());
    focused->setSelection(1, 2);
  }
}

void TestFocus::selectionSurvivesFocusMovingAway() {
  fillFields();
  form_.Click(QPoint(150, 35));  // the top strip of lblC2
  QCOMPARE(form_->edtHex->selectedText(), QStringLiteral("0000"));
  QCOMPARE(form_->edtHex->selectionStart(), 4);

  form_.Click(QPoint(60, 15));  // into the decimal field
  QCOMPARE(QApplication::focusWidget(), form_->edtDec);
  QCOMPARE(form_->edtHex->selectionStart(), 4);
  QCOMPARE(form_->edtHex->selectedText(), QStringLiteral("0000"));

  // Back by a press on the cell strip: the group is selected again, not the whole text.
  form_.Click(QPoint(215, 75));  // the bottom strip of lblC4
  QCOMPARE(QApplication::focusWidget(), form_->edtHex);
  QCOMPARE(form_->edtHex->selectedText(), QStringLiteral("00FF"));
}

void TestFocus::mousePressGivesFocusWithoutSelectingAll() {
  fillFields();
  const QPoint inHex = form_->edtHex->mapTo(form_.get(), QPoint(30, 10));
  QTest::mousePress(form_->windowHandle(), Qt::LeftButton, {}, inHex);
  QCOMPARE(QApplication::focusWidget(), form_->edtHex);
  QVERIFY(!form_->edtHex->hasSelectedText());
  // The click that the release completes selects the whole text.
  QTest::mouseRelease(form_->windowHandle(), Qt::LeftButton, {}, inHex);
  QCOMPARE(form_->edtHex->selectedText(), form_->edtHex->text());
}

void TestFocus::windowReactivationKeepsSelections() {
  fillFields();
  form_.Click(QPoint(180, 35));   // lblC3: edtHex 8-11
  form_.Click(QPoint(130, 130));  // lblC5: edtHexLittleEndian 0-3, with the focus

  QWidget other;
  other.setGeometry(0, 0, 50, 50);
  other.show();
  QVERIFY(QTest::qWaitForWindowActive(&other));
  form_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(form_.get()));
  QCoreApplication::processEvents();  // QLineEdit's deferred deselect would run here

  QCOMPARE(QApplication::focusWidget(), form_->edtHexLittleEndian);
  QCOMPARE(form_->edtHexLittleEndian->selectedText(), QStringLiteral("FF00"));
  QCOMPARE(form_->edtHex->selectionStart(), 8);
  QCOMPARE(form_->edtHex->selectedText(), QStringLiteral("0000"));
}

void TestFocus::selectionShowsOnlyWithFocus() {
  fillFields();
  auto* field = form_->edtHex;
  const auto shownHighlight = [field] { return field->palette().color(QPalette::Active, QPalette::Highlight); };
  QCOMPARE(shownHighlight(), field->palette().color(QPalette::Active, QPalette::Base));
  field->setFocus();
  QVERIFY(shownHighlight() != field->palette().color(QPalette::Active, QPalette::Base));
  form_->edtDec->setFocus();
  QCOMPARE(shownHighlight(), field->palette().color(QPalette::Active, QPalette::Base));
}

void TestFocus::contextMenuPasteIsHeldToLimit() {
  auto* field = form_->edtHex;
  field->ReplaceContent(u"ABCDEF");
  field->setFocus(Qt::MouseFocusReason);
  field->setCursorPosition(6);
  QGuiApplication::clipboard()->setText(QStringLiteral("0123456789-+ x"));

  QMenu* menu = nullptr;
  QTimer::singleShot(0, this, [&] {
    menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return;
    for (QAction* action : menu->actions()) {
      if (action->text().startsWith(QLineEdit::tr("&Paste"))) action->trigger();
    }
    menu->close();
  });
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), field->mapToGlobal(QPoint(5, 5)));
  QCoreApplication::sendEvent(field, &event);
  QTRY_VERIFY(menu != nullptr);
  // Pasted without the key rule: any character, but only up to 16 in all.
  QCOMPARE(field->text(), QStringLiteral("ABCDEF0123456789"));
  QCOMPARE(form_->lblDirIcon->Caption(), QString());
}

void TestFocus::dropsAreRefused() {
  for (const auto* field : {form_->edtDec, form_->edtHex, form_->edtHexLittleEndian}) {
    QVERIFY(!field->acceptDrops());
  }
}

BYTELOOM_GUI_TEST(TestFocus)
#include "tst_focus.moc"
