// The window as start-up leaves it, every component against the layout
// table, and the one place where an error escaping a handler is shown.
#include <QFontMetricsF>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QToolButton>

#include <stdexcept>

#include "form_fixture.h"

using byteloom::testing::FormFixture;

// Compares the live widgets with literal numbers: window settings, geometry, stacking order, digit
// widths and caret positions. QtTest runs init() and cleanup() around each test function and each
// data row, so the form is opened and closed every time and no test relies on another having run
// first. Most tests only read the form. The caret, indicator and error tests change it before
// checking, and the last one goes on to a complete decimal commit to show that the window still
// works after a failure.
class TestStartup : public QObject {
  Q_OBJECT

 private slots:
  void init() { QVERIFY(form_.Open()); }
  void cleanup() { form_.Close(); }

  void windowSettings();
  void startState();
  void componentGeometry_data();
  void componentGeometry();
  void fieldsCoverTheMiddleOfTheCells();
  void fieldDigitsAreSevenPixelsWide();
  void sixteenDigitsShowUnscrolled();
  void logoIsDecoded();
  void indicatorFitsItsSymbol_data();
  void indicatorFitsItsSymbol();
  void errorInHandlerIsShownAndProgramGoesOn();

 private:
  FormFixture form_;
};

void TestStartup::windowSettings() {
  QCOMPARE(form_->windowTitle(), QStringLiteral("Byteloom"));
  QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("Byteloom"));
  QCOMPARE(form_->size(), QSize(286, 222));
  // Equal limits pin the size at the 286 by 222 checked above; the missing maximize button below
  // goes with that.
  QCOMPARE(form_->minimumSize(), form_->maximumSize());  // not resizable
  const Qt::WindowFlags flags = form_->windowFlags();
  QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
  QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
  QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
  QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
  QCOMPARE(form_->pos(), QPoint(652, 286));
  QCOMPARE(form_->palette().color(QPalette::Window), form_->palette().color(QPalette::Button));
  QVERIFY(!form_->windowIcon().isNull());
  // The global frmMain has to point at the very form the fixture opened.
  QCOMPARE(frmMain, form_.get());
}

void TestStartup::startState() {
  QCOMPARE(QApplication::focusWidget(), form_->edtDec);
  for (const auto* field : {form_->edtDec, form_->edtHex, form_->edtHexLittleEndian}) {
    QVERIFY(field->text().isEmpty());
  }
  QVERIFY(form_->lblDirIcon->Caption().isEmpty());
  QVERIFY(form_->pnlMain->isVisible());
  // isVisible() is also false when a parent is hidden; pnlMain is checked first, and the button's
  // parent is the form itself, so this reads the button's own state.
  QVERIFY(!form_->btnAbout->isVisible());
  QCOMPARE(form_->btnAbout->text(), QStringLiteral("名片"));
  QVERIFY(form_->tmrMain->isActive());
  QCOMPARE(form_->tmrMain->interval(), 10000);
  QCOMPARE(CurrentValue, 0);
  // The longest decimal value, -9223372036854775808, takes 19 digits and a minus sign, 20
  // characters. Sixteen hexadecimal digits of 4 bits each hold the same 64 bits.
  QCOMPARE(form_->edtDec->MaxInputLength(), 20);
  QCOMPARE(form_->edtHex->MaxInputLength(), 16);
  QCOMPARE(form_->edtHexLittleEndian->MaxInputLength(), 16);
  for (auto* button : {form_->btnCopyHexAll, form_->btnCopyHexSel, form_->btnCopyHexLEAll,
                       form_->btnCopyHexLESel, form_->btnAbout}) {
    // Neither Tab nor a click can move the focus to these buttons, so using one leaves the caret
    // and selection in the field being edited.
    QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    QVERIFY(button->autoRaise());
  }
}

void TestStartup::componentGeometry_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("parent");
  QTest::addColumn<QRect>("geometry");
  QTest::addColumn<bool>("visible");
  QTest::addColumn<QString>("caption");
  // The row's tag goes through std::string because newRow() needs a terminated C string, which a
  // string_view does not promise. A row without a caption expects empty text if its widget is a
  // label or a tool button.
  const auto row = [](std::string_view name, std::string_view parent, QRect geometry, bool visible,
                      std::string_view caption = {}) {
    QTest::newRow(std::string(name).c_str())
        << QString::fromUtf8(name.data(), name.size()) << QString::fromUtf8(parent.data(), parent.size())
        << geometry << visible << QString::fromUtf8(caption.data(), caption.size());
  };
  row("lblDec", "frmMain", {8, 8, 24, 12}, true, "Dec:");
  row("edtDec", "frmMain", {32, 8, 209, 20}, true);
  row("lblHex", "frmMain", {8, 40, 90, 12}, true, "Hex Big-Endian:");
  row("edtHex", "frmMain", {120, 40, 113, 21}, true);
  row("lblHexLittleEndian", "frmMain", {8, 96, 108, 12}, true, "Hex Little-Endian:");
  row("edtHexLittleEndian", "frmMain", {120, 96, 113, 21}, true);
  // The four cells of a row cover x 121 to 232, 4 x 28 = 112 pixels. The field over them starts
  // one pixel further left, at 120, and ends on the same column.
  row("lblC1", "frmMain", {121, 32, 28, 49}, true);
  row("lblC2", "frmMain", {149, 32, 28, 49}, true);
  row("lblC3", "frmMain", {177, 32, 28, 49}, true);
  row("lblC4", "frmMain", {205, 32, 28, 49}, true);
  row("lblC5", "frmMain", {121, 88, 28, 49}, true);
  row("lblC6", "frmMain", {149, 88, 28, 49}, true);
  row("lblC7", "frmMain", {177, 88, 28, 49}, true);
  row("lblC8", "frmMain", {205, 88, 28, 49}, true);
  row("btnCopyHexAll", "frmMain", {8, 56, 65, 22}, true, "复制全部");
  row("btnCopyHexSel", "frmMain", {80, 56, 33, 22}, true, "复制");
  row("btnCopyHexLEAll", "frmMain", {8, 112, 65, 22}, true, "复制全部");
  row("btnCopyHexLESel", "frmMain", {80, 112, 33, 22}, true, "复制");
  row("btnAbout", "frmMain", {240, 112, 41, 22}, false, "名片");
  row("pnlMain", "frmMain", {8, 144, 273, 73}, true);
  // Rows under pnlMain are in the panel's coordinates: with the panel at (8, 144), this image
  // starts at (9, 161) in the window.
  row("imgMain", "pnlMain", {1, 17, 142, 52}, true);
  row("lblURL", "pnlMain", {145, 37, 120, 12}, true, "byteloom.example.org");
  row("lblCompanyName", "pnlMain", {8, 8, 258, 12}, true, "Byteloom Utilities TEL:555-0100");
  row("lblMobile", "pnlMain", {158, 24, 108, 12}, true, "Mobile:555-0199");
  row("lblADs", "pnlMain", {168, 56, 72, 12}, true, "字节一目了然");
}

void TestStartup::componentGeometry() {
  QFETCH(QString, name);
  QFETCH(QString, parent);
  QFETCH(QRect, geometry);
  QFETCH(bool, visible);
  QFETCH(QString, caption);

  auto* widget = form_->findChild<QWidget*>(name);
  QVERIFY(widget != nullptr);
  QCOMPARE(widget->parentWidget()->objectName(), parent);
  QCOMPARE(widget->geometry(), geometry);
  // True needs the window and each parent shown as well, so this holds only while the form is open
  // on screen.
  QCOMPARE(widget->isVisible(), visible);
  // The cast gives null for fields and panels, whose caption column therefore goes unchecked.
  if (auto* label = qobject_cast<QLabel*>(widget)) QCOMPARE(label->text(), caption);
  if (auto* button = qobject_cast<QToolButton*>(widget)) QCOMPARE(button->text(), caption);
}

// childAt() returns the topmost child at a point, so this tests stacking, which the geometry table
// cannot show. The first cell spans y 32 to 80 and its field y 40 to 60: at x 130, y 50 must hit
// the field, while 35 and 70 hit the cell.
void TestStartup::fieldsCoverTheMiddleOfTheCells() {
  // A cell shows only its strips above and below its field; the middle is the field's.
  const QPoint middleOfFirstCell(130, 50);
  QCOMPARE(form_->childAt(middleOfFirstCell), form_->edtHex);
  QCOMPARE(form_->childAt(QPoint(130, 35)), form_->lblC1);
  QCOMPARE(form_->childAt(QPoint(130, 70)), form_->lblC1);
  QCOMPARE(form_->childAt(QPoint(215, 106)), form_->edtHexLittleEndian);
  QCOMPARE(form_->childAt(QPoint(215, 130)), form_->lblC8);
}

void TestStartup::fieldDigitsAreSevenPixelsWide() {
  for (const auto* field : {form_->edtDec, form_->edtHex, form_->edtHexLittleEndian}) {
    const QFontMetricsF metrics(field->font());
    // Small letters count too, since a field shows them as typed until it is committed.
    for (const QChar digit : QStringLiteral("0123456789ABCDEFabcdef")) {
      QCOMPARE(metrics.horizontalAdvance(QString(digit)), 7.0);
    }
    // Four groups of four digits span the four 28 px cells exactly.
    QCOMPARE(metrics.horizontalAdvance(QStringLiteral("0123456789ABCDEF")), 112.0);
  }
}

void TestStartup::sixteenDigitsShowUnscrolled() {
  for (auto* field : {form_->edtHex, form_->edtHexLittleEndian}) {
    field->ReplaceContent(u"0123456789ABCDEF");
    field->setFocus();
    // The end comes first because a caret there is what would make the field scroll; going back to
    // 0 and 4 then shows any offset left behind. Position 4 must lie at x 28, and position 16 at x
    // 112, the last column of a field 113 pixels wide.
    for (const int position : {16, 0, 4, 16}) {
      field->setCursorPosition(position);
      const QRect caret = field->inputMethodQuery(Qt::ImCursorRectangle).toRect();
      QCOMPARE(caret.left() + caret.width() / 2, 7 * position);  // the caret line itself
    }
  }
}

void TestStartup::logoIsDecoded() {
  const QPixmap logo = form_->imgMain->pixmap();
  // A pixmap that failed to decode is null and has size 0 by 0, so the size alone proves the
  // decoding. It equals imgMain's size in the geometry table.
  QCOMPARE(logo.size(), QSize(142, 52));
}

void TestStartup::indicatorFitsItsSymbol_data() {
  QTest::addColumn<byteloom::Direction>("direction");
  QTest::addColumn<QString>("caption");
  QTest::newRow("typed in decimal") << byteloom::Direction::FromDecimal << "6";
  QTest::newRow("typed in hexadecimal") << byteloom::Direction::FromHexadecimal << "5";
}

void TestStartup::indicatorFitsItsSymbol() {
  QFETCH(byteloom::Direction, direction);
  QFETCH(QString, caption);
  auto* indicator = form_->lblDirIcon;
  // Caption() is the digit from the data row, while Symbol() is the character looked up in the
  // font. The position must be the same for both directions.
  indicator->ShowDirection(direction);
  QCOMPARE(indicator->Caption(), caption);
  QVERIFY(QFontMetrics(indicator->font()).inFont(indicator->Symbol().at(0)));
  QCOMPARE(indicator->pos(), QPoint(248, 8));
  QVERIFY2(qAbs(indicator->height() - 35) <= 2, qPrintable(QString::number(indicator->height())));
  // From x 248 in a window 286 wide, the indicator may be at most 38 pixels wide.
  QVERIFY(indicator->geometry().right() < form_->width());
}

void TestStartup::errorInHandlerIsShownAndProgramGoesOn() {
  // Any handler may fail; the failure reaches the application's one catch.
  connect(form_->edtDec, &byteloom::LineField::Click, form_.get(),
          [] { throw std::runtime_error("handler failed"); });
  QString shownTitle;
  QString shownText;
  // Queued before the click, because the title and text are compared as soon as Click() returns:
  // the box must be read and accepted while the click is still being handled. If no message box is
  // active, both strings stay empty and the comparisons fail.
  QTimer::singleShot(0, this, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    shownTitle = box->windowTitle();
    shownText = box->text();
    box->accept();
  });
  // The point lies inside edtDec, which covers x 32 to 240 and y 8 to 27.
  form_.Click(QPoint(100, 15));
  QCOMPARE(shownTitle, QStringLiteral("Byteloom"));
  QCOMPARE(shownText, QStringLiteral("handler failed"));

  // The window goes on converting.
  form_->activateWindow();
  // Activation is asynchronous, and the keys need the window active again after the box has
  // closed.
  QVERIFY(QTest::qWaitForWindowActive(form_.get()));
  // Focus is set directly, not by a click: the throwing handler is still connected to Click and
  // would raise the error again.
  form_->edtDec->setFocus();
  QTest::keyClicks(form_->edtDec, QStringLiteral("255"));
  QTest::keyClick(form_->edtDec, Qt::Key_Return);
  // 255 is FF, padded with zeros to the full 16 digits.
  QCOMPARE(form_->edtHex->text(), QStringLiteral("00000000000000FF"));
}

BYTELOOM_GUI_TEST(TestStartup)
#include "tst_startup.moc"
