// The group cells, the click into a field and the copy buttons, driven by
// real mouse events at window coordinates.
#include <QMimeData>

#include "form_fixture.h"

using byteloom::LineField;
using byteloom::testing::ClipboardText;
using byteloom::testing::ComponentNamed;
using byteloom::testing::FormFixture;
using byteloom::testing::SetClipboardText;

namespace {

// The two parts of a cell that its field leaves uncovered; a click between them reaches the field.
enum class Strip { Top, Bottom };
enum class Action { Click, DoubleClick };

// A point on a cell's visible strip: 8 px above its field or 20 px below it.
QPoint StripPoint(std::string_view cell, Strip strip) {
  // Both points lie inside their strips: 4 px down in the upper one of 8 px, and 8 px up from the
  // cell's lower edge in the one of 20 px.
  const auto& rect = ComponentNamed(cell).rect;
  return {rect.left + rect.width / 2, strip == Strip::Top ? rect.top + 4 : rect.top + rect.height - 8};
}

// For a button this is a plain hit. For a cell it lands on the field that covers its middle, which
// pressOnCoveredMiddleIsFieldClick relies on.
QPoint CentreOf(std::string_view name) {
  const auto& rect = ComponentNamed(name).rect;
  return {rect.left + rect.width / 2, rect.top + rect.height / 2};
}

// The two constants are one 64-bit value in both byte orders: the bytes 01 23 ... EF read
// backwards give EF CD ... 01.
const QString kBigEndian = QStringLiteral("0123456789ABCDEF");
const QString kLittleEndian = QStringLiteral("EFCDAB8967452301");

}  // namespace

// Needed for the Strip and Action columns, and kept outside the unnamed namespace because the
// macro must stand at global scope.
Q_DECLARE_METATYPE(Strip)
Q_DECLARE_METATYPE(Action)

class TestCells : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this before each data row too, so a row starts with a new form.
  void init() { QVERIFY(form_.Open()); }
  void cleanup() { form_.Close(); }

  void cellSelectsGroup_data();
  void cellSelectsGroup();
  void pressOnCoveredMiddleIsFieldClick();
  void fieldClickSelectsWholeText_data();
  void fieldClickSelectsWholeText();
  void pressInFieldReleasedOutsideIsNoClick();
  void copyButtons_data();
  void copyButtons();
  void copySelectionFromFieldWithoutFocus();
  void copyAllLeavesOtherFieldAlone();
  void copyAllThenCopySelection();
  void doubleClickOnCopyButtonRunsCommandTwice();
  void groupSurvivesWindowSwitch();
  void commitTellsTheCellsTheirBytes_data();
  void commitTellsTheCellsTheirBytes();

 private:
  void fillHexFields() const {
    form_->edtHex->ReplaceContent(kBigEndian.toStdU16String());
    form_->edtHexLittleEndian->ReplaceContent(kLittleEndian.toStdU16String());
  }
  FormFixture form_;
};

// Sixteen cases, eight cells by two gestures, make 48 rows: each case runs on a full text, a short
// one and an empty one.
void TestCells::cellSelectsGroup_data() {
  QTest::addColumn<QString>("cell");
  QTest::addColumn<Strip>("strip");
  QTest::addColumn<Action>("action");
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("selected");
  QTest::addColumn<int>("caret");

  // A click takes the cell's four digits, a double click the eight of its half, and both are cut
  // to the text there is. In "ABCDEF" the second cell covers positions 4 to 7 and gets "EF" with
  // the caret at 6; the third starts at 8, past the end, so it selects nothing and the caret stops
  // at 6.
  struct Case {
    const char* cell;
    const char* field;
    Action action;
    const char* fullSelection;   // in the 16-digit text
    int fullCaret;
    const char* shortSelection;  // in the six characters "ABCDEF"
    int shortCaret;
  };
  const Case cases[] = {
      {"lblC1", "edtHex", Action::Click, "0123", 4, "ABCD", 4},
      {"lblC2", "edtHex", Action::Click, "4567", 8, "EF", 6},
      {"lblC3", "edtHex", Action::Click, "89AB", 12, "", 6},
      {"lblC4", "edtHex", Action::Click, "CDEF", 16, "", 6},
      {"lblC1", "edtHex", Action::DoubleClick, "01234567", 8, "ABCDEF", 6},
      {"lblC2", "edtHex", Action::DoubleClick, "01234567", 8, "ABCDEF", 6},
      {"lblC3", "edtHex", Action::DoubleClick, "89ABCDEF", 16, "", 6},
      {"lblC4", "edtHex", Action::DoubleClick, "89ABCDEF", 16, "", 6},
      {"lblC5", "edtHexLittleEndian", Action::Click, "EFCD", 4, "ABCD", 4},
      {"lblC6", "edtHexLittleEndian", Action::Click, "AB89", 8, "EF", 6},
      {"lblC7", "edtHexLittleEndian", Action::Click, "6745", 12, "", 6},
      {"lblC8", "edtHexLittleEndian", Action::Click, "2301", 16, "", 6},
      {"lblC5", "edtHexLittleEndian", Action::DoubleClick, "EFCDAB89", 8, "ABCDEF", 6},
      {"lblC6", "edtHexLittleEndian", Action::DoubleClick, "EFCDAB89", 8, "ABCDEF", 6},
      {"lblC7", "edtHexLittleEndian", Action::DoubleClick, "67452301", 16, "", 6},
      {"lblC8", "edtHexLittleEndian", Action::DoubleClick, "67452301", 16, "", 6},
  };
  for (const Case& c : cases) {
    const bool isDouble = c.action == Action::DoubleClick;
    const char* verb = isDouble ? "double click" : "click";
    // The full text is the one its field would really show, so the selected digits differ between
    // the two halves of the table.
    const QString full = QString::fromLatin1(c.field) == QStringLiteral("edtHex") ? kBigEndian : kLittleEndian;
    // Alternate the strips so that both take the mouse.
    const Strip strip = isDouble ? Strip::Bottom : Strip::Top;
    QTest::addRow("%s %s, committed", c.cell, verb)
        << c.cell << strip << c.action << c.field << full << c.fullSelection << c.fullCaret;
    // Takes the strip that the committed row did not, so both strips of a cell are tried with both
    // gestures.
    QTest::addRow("%s %s, short text", c.cell, verb)
        << c.cell << (isDouble ? Strip::Top : Strip::Bottom) << c.action << c.field << "ABCDEF"
        << c.shortSelection << c.shortCaret;
    // With no text there is nothing to select, and the caret stays at 0 whichever cell is hit.
    QTest::addRow("%s %s, empty", c.cell, verb) << c.cell << strip << c.action << c.field << "" << "" << 0;
  }
}

void TestCells::cellSelectsGroup() {
  QFETCH(QString, cell);
  QFETCH(Strip, strip);
  QFETCH(Action, action);
  QFETCH(QString, field);
  QFETCH(QString, text);
  QFETCH(QString, selected);
  QFETCH(int, caret);

  LineField* target = form_.Field(field);
  target->ReplaceContent(text.toStdU16String());
  form_->edtDec->setFocus();  // the cell takes the focus over from another field

  const QPoint at = StripPoint(cell.toStdString(), strip);
  QCOMPARE(form_->childAt(at)->objectName(), cell);
  if (action == Action::Click) {
    form_.Click(at);
  } else {
    form_.DoubleClick(at);
  }

  QCOMPARE(QApplication::focusWidget(), target);
  QCOMPARE(target->selectedText(), selected);
  QCOMPARE(target->cursorPosition(), caret);
  QCOMPARE(target->text(), text);
  QCOMPARE(CurrentValue, 0);
}

void TestCells::pressOnCoveredMiddleIsFieldClick() {
  fillHexFields();
  const QPoint middle = CentreOf("lblC3");
  // The third cell's centre belongs to the field in front of it, so the click selects the whole
  // text and not the group "89AB".
  QCOMPARE(form_->childAt(middle), form_->edtHex);
  form_.Click(middle);
  QCOMPARE(QApplication::focusWidget(), form_->edtHex);
  QCOMPARE(form_->edtHex->selectedText(), kBigEndian);
}

void TestCells::fieldClickSelectsWholeText_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<QPoint>("offset");  // inside the field
  QTest::newRow("decimal, left end") << "edtDec" << QPoint(2, 10);
  QTest::newRow("decimal, right of text") << "edtDec" << QPoint(200, 10);
  QTest::newRow("hex, middle") << "edtHex" << QPoint(56, 10);
  QTest::newRow("little-endian, right end") << "edtHexLittleEndian" << QPoint(110, 10);
}

void TestCells::fieldClickSelectsWholeText() {
  QFETCH(QString, field);
  QFETCH(QPoint, offset);
  fillHexFields();
  form_->edtDec->ReplaceContent(u"-1234");
  LineField* target = form_.Field(field);
  target->setFocus(Qt::MouseFocusReason);
  target->setSelection(1, 2);
  form_.Click(target->mapTo(form_.get(), offset));
  QCOMPARE(target->selectedText(), target->text());
}

void TestCells::pressInFieldReleasedOutsideIsNoClick() {
  fillHexFields();
  auto* window = form_->windowHandle();
  const QPoint start = form_->edtHex->mapTo(form_.get(), QPoint(15, 10));
  // Press, move and release are sent one by one, because the release has to land at another place
  // than the press. The start is mapped from the field; the end point is given in window
  // coordinates directly.
  QTest::mousePress(window, Qt::LeftButton, {}, start);
  QTest::mouseMove(window, QPoint(20, 10));
  QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(20, 10));
  // A drag may well select some of the digits, so the test asks just that the whole text is not
  // selected, as a click would have done.
  QVERIFY(form_->edtHex->selectedText() != kBigEndian);
}

void TestCells::copyButtons_data() {
  QTest::addColumn<QString>("button");
  QTest::addColumn<QString>("cell");  // clicked first, if any
  QTest::addColumn<QString>("hexText");
  QTest::addColumn<QString>("copied");

  // Must be the same text that copyButtons puts on the clipboard. A row expecting it says that the
  // button left the clipboard alone.
  const QString before = QStringLiteral("clipboard before");
  QTest::newRow("copy all, big-endian") << "btnCopyHexAll" << "" << kBigEndian << kBigEndian;
  // The third column fills the big-endian field alone; copyButtons gives the little-endian field
  // its digits in every row.
  QTest::newRow("copy all, little-endian") << "btnCopyHexLEAll" << "" << kBigEndian << kLittleEndian;
  QTest::newRow("copy group, big-endian") << "btnCopyHexSel" << "lblC4" << kBigEndian << "CDEF";
  QTest::newRow("copy group, little-endian") << "btnCopyHexLESel" << "lblC6" << kBigEndian << "AB89";
  QTest::newRow("copy all of empty field") << "btnCopyHexAll" << "" << "" << before;
  QTest::newRow("copy nothing selected") << "btnCopyHexSel" << "" << kBigEndian << before;
  // The third cell starts at digit 9 and the text has six, so its click selects nothing and there
  // is nothing to copy.
  QTest::newRow("copy caret past short text") << "btnCopyHexSel" << "lblC3" << "ABCDEF" << before;
  QTest::newRow("copy empty field's group") << "btnCopyHexSel" << "lblC1" << "" << before;
}

void TestCells::copyButtons() {
  QFETCH(QString, button);
  QFETCH(QString, cell);
  QFETCH(QString, hexText);
  QFETCH(QString, copied);

  form_->edtHex->ReplaceContent(hexText.toStdU16String());
  form_->edtHexLittleEndian->ReplaceContent(kLittleEndian.toStdU16String());
  SetClipboardText(QStringLiteral("clipboard before"));
  if (!cell.isEmpty()) form_.Click(StripPoint(cell.toStdString(), Strip::Top));
  // Taken after the click on the cell, which moves the focus itself, so that the later comparison
  // concerns the copy button alone.
  QWidget* focusBefore = QApplication::focusWidget();

  form_.Click(CentreOf(button.toStdString()));

  QCOMPARE(ClipboardText(), copied);
  // The copy has to be plain text, with no formatted version beside it that another program might
  // prefer.
  QVERIFY(!QGuiApplication::clipboard()->mimeData()->hasHtml());
  QCOMPARE(QApplication::focusWidget(), focusBefore);  // the buttons never take the focus
}

void TestCells::copySelectionFromFieldWithoutFocus() {
  fillHexFields();
  form_.Click(StripPoint("lblC3", Strip::Top));
  // The second click moves the focus to the other field. The first field must keep its group
  // without the focus, since the button copies "89AB" from there.
  form_.Click(StripPoint("lblC5", Strip::Bottom));
  QCOMPARE(QApplication::focusWidget(), form_->edtHexLittleEndian);
  form_.Click(CentreOf("btnCopyHexSel"));
  QCOMPARE(ClipboardText(), QStringLiteral("89AB"));
  QCOMPARE(form_->edtHexLittleEndian->selectedText(), QStringLiteral("EFCD"));
}

void TestCells::copyAllLeavesOtherFieldAlone() {
  fillHexFields();
  form_.Click(StripPoint("lblC2", Strip::Bottom));
  form_.Click(CentreOf("btnCopyHexLEAll"));
  QCOMPARE(ClipboardText(), kLittleEndian);
  QCOMPARE(QApplication::focusWidget(), form_->edtHex);
  QCOMPARE(form_->edtHex->selectionStart(), 4);
  QCOMPARE(form_->edtHex->selectedText(), QStringLiteral("4567"));
  // Copying a whole field also selects it, even though the focus and the group "4567" stay in the
  // other field.
  QCOMPARE(form_->edtHexLittleEndian->selectedText(), kLittleEndian);
}

void TestCells::copyAllThenCopySelection() {
  fillHexFields();
  form_.Click(CentreOf("btnCopyHexAll"));
  // Clears the first copy away, so the digits found at the end must come from the second button,
  // which copies the selection the first one left.
  SetClipboardText(QString());
  form_.Click(CentreOf("btnCopyHexSel"));
  QCOMPARE(ClipboardText(), kBigEndian);
}

void TestCells::doubleClickOnCopyButtonRunsCommandTwice() {
  fillHexFields();
  form_.Click(StripPoint("lblC1", Strip::Top));
  int changes = 0;
  connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [&changes] { ++changes; });
  // The group is selected before the counter is connected, so the count covers this gesture alone.
  form_.DoubleClick(CentreOf("btnCopyHexSel"));
  QCOMPARE(ClipboardText(), QStringLiteral("0123"));
  // Both copies hold the same text, so the clipboard's content could not show that there were two;
  // the signal does.
  QCOMPARE(changes, 2);  // the command runs once per click of the double click
}

void TestCells::groupSurvivesWindowSwitch() {
  fillHexFields();
  form_.Click(StripPoint("lblC7", Strip::Top));
  // A second window of the same program takes the activation away, so the field loses the focus
  // and gets it back when the form is activated again.
  QWidget other;
  other.show();
  QVERIFY(QTest::qWaitForWindowActive(&other));
  form_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(form_.get()));
  // Handles events still waiting after the activation, so a late focus event that replaced the
  // group would be noticed.
  QCoreApplication::processEvents();
  // Getting the focus back must not select the whole text, as a click into the field does.
  QCOMPARE(form_->edtHexLittleEndian->selectedText(), QStringLiteral("6745"));
}

void TestCells::commitTellsTheCellsTheirBytes_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("cell");
  QTest::addColumn<QString>("reading");
  // The description, heard: the same reading with the digits one by one.
  QTest::addColumn<QString>("heard");
  // The tooltip's last line: the same bytes' bits, and the half as binary32.
  QTest::addColumn<QString>("bits");
  // 4660 is 0x1234.
  QTest::newRow("decimal, little-endian cell")
      << "edtDec" << "4660" << "lblC5"
      << "Digits 1 to 4: 3412, the 16-bit little-endian value 4660; digits 1 to 8: 34120000, "
         "the 32-bit little-endian value 4660."
      << "Digits 1 to 4: 3 4 1 2, the 16-bit little-endian value 4660; digits 1 to 8: "
         "3 4 1 2, then 4 zeros, the 32-bit little-endian value 4660."
      << "The 16-bit value in binary: 0001 0010 0011 0100; the 32-bit value read as binary32: "
         "6.53e-42.";
  QTest::newRow("decimal, big-endian cell")
      << "edtDec" << "4660" << "lblC4"
      << "Digits 13 to 16: 1234, the 16-bit big-endian value 4660; digits 9 to 16: 00001234, "
         "the 32-bit big-endian value 4660."
      << "Digits 13 to 16: 1 2 3 4, the 16-bit big-endian value 4660; digits 9 to 16: "
         "4 zeros, then 1 2 3 4, the 32-bit big-endian value 4660."
      << "The 16-bit value in binary: 0001 0010 0011 0100; the 32-bit value read as binary32: "
         "6.53e-42.";
  QTest::newRow("big-endian, its own cell")
      << "edtHex" << "0123456789abcdef" << "lblC3"
      << "Digits 9 to 12: 89AB, the 16-bit big-endian value 35243; digits 9 to 16: 89ABCDEF, "
         "the 32-bit big-endian value 2309737967."
      << "Digits 9 to 12: 8 9 A, B, the 16-bit big-endian value 35243; digits 9 to 16: "
         "8 9 A, B, C D E F, the 32-bit big-endian value 2309737967."
      << "The 16-bit value in binary: 1000 1001 1010 1011; the 32-bit value read as binary32: "
         "-4.136041e-33.";
  QTest::newRow("little-endian, the other field's cell")
      << "edtHexLittleEndian" << "ff" << "lblC1"
      << "Digits 1 to 4: 0000, the 16-bit big-endian value 0; digits 1 to 8: 00000000, the "
         "32-bit big-endian value 0."
      << "Digits 1 to 4: 4 zeros, the 16-bit big-endian value 0; digits 1 to 8: 8 zeros, the "
         "32-bit big-endian value 0."
      << "The 16-bit value in binary: 0000 0000 0000 0000; the 32-bit value read as binary32: "
         "0.";
}

void TestCells::commitTellsTheCellsTheirBytes() {
  QFETCH(QString, field);
  QFETCH(QString, typed);
  QFETCH(QString, cell);
  QFETCH(QString, reading);
  QFETCH(QString, heard);
  QFETCH(QString, bits);
  QWidget* label = form_->findChild<QWidget*>(cell);
  QVERIFY(label != nullptr);
  const QString help = label->toolTip();
  QVERIFY2(!help.contains(QStringLiteral("Digits")), "a reading before any commit");

  LineField* target = form_.Field(field);
  target->setFocus();
  QTest::keyClicks(target, typed);
  QTest::keyClick(target, Qt::Key_Return);
  QCOMPARE(label->accessibleDescription(), heard);
  QCOMPARE(label->toolTip(), help + QLatin1Char('\n') + reading + QLatin1Char('\n') + bits);

  // The next commit replaces the reading.
  form_->edtDec->setFocus();
  form_->edtDec->selectAll();
  QTest::keyClicks(form_->edtDec, QStringLiteral("0"));
  QTest::keyClick(form_->edtDec, Qt::Key_Return);
  QVERIFY(label->accessibleDescription().endsWith(QStringLiteral(" value 0.")));
  QCOMPARE(label->toolTip().count(QStringLiteral("Digits")), 1);
}

BYTELOOM_GUI_TEST(TestCells)
#include "tst_cells.moc"
