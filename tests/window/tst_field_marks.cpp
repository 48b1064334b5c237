// What a field shows is what it holds: pastes drop the characters that would
// show one text and hold another, a rejected text is marked red until it
// changes, and the context menu names only the shortcuts that work.
#include <QAccessible>
#include <QAction>
#include <QImage>
#include <QMenu>
#include <QMimeData>

#include <functional>

#include "form_fixture.h"

using byteloom::LineField;
using byteloom::testing::FormFixture;
using byteloom::testing::SetClipboardText;
using byteloom::testing::WithContextMenu;

namespace {

// Shift+Insert with the clipboard's text as Qt's own text, or as the UTF-8
// bytes that GTK, Qt and Wayland programs offer; the context menu's Paste.
enum class PastePath { ShiftInsert, ShiftInsertUtf8Bytes, ContextMenu };

// The ContextMenu case leaves the switch by break so that the function ends in a return whatever
// value comes in. With no default label, a compiler can warn when a new path is added to the enum
// without a name here.
const char* PathName(PastePath path) {
  switch (path) {
    case PastePath::ShiftInsert:
      return "Shift+Insert";
    case PastePath::ShiftInsertUtf8Bytes:
      return "Shift+Insert of UTF-8 bytes";
    case PastePath::ContextMenu:
      break;
  }
  return "menu";
}

// The pixels of the field that are clearly red, antialiased edges included.
int RedPixels(QWidget& widget) {
  const QImage image = widget.grab().toImage();
  int red = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor colour = image.pixelColor(x, y);
      // Red has to lead both other channels by more than 60. Black, grey and white have equal
      // channels and never count. A pale edge pixel of (255, 190, 190) counts, since 255 > 250,
      // while (255, 200, 200) does not, since 255 is below 260.
      if (colour.red() > colour.green() + 60 && colour.red() > colour.blue() + 60) ++red;
    }
  }
  return red;
}

// The caption is compared whole, ampersand included, so callers pass the string as QLineEdit
// translates it. Returns null when no entry matches; a found action still belongs to the menu and
// is to be used only while the menu exists.
QAction* ActionNamed(QMenu& menu, const QString& caption) {
  for (QAction* action : menu.actions()) {
    // A menu text holds the caption, a tab and the shortcut, so the part before the first tab is
    // the caption alone. A text without a tab is compared as it is.
    if (action->text().section(QLatin1Char('\t'), 0, 0) == caption) return action;
  }
  return nullptr;
}

}  // namespace

// Lets the enum travel through a QVariant, which the "path" column and its QFETCH need. It has to
// stand at global scope and before the first use of the type there.
Q_DECLARE_METATYPE(PastePath)

class TestFieldMarks : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls init and cleanup around each data row, not just each function, so no text, mark
  // or focus is meant to carry over from one row to the next.
  void init() { QVERIFY(form_.Open()); }
  void cleanup() { form_.Close(); }

  void pasteDropsWhatWouldNotShow_data();
  void pasteDropsWhatWouldNotShow();
  void mostNegativeDecimalPastesBackWhole();
  void rejectedTextIsMarkedUntilItChanges_data();
  void rejectedTextIsMarkedUntilItChanges();
  void acceptedAndEmptyTextsAreNotMarked_data();
  void acceptedAndEmptyTextsAreNotMarked();
  void contextMenuNamesOnlyWorkingShortcuts();
  void contextMenuCutAndSelectAllDoWhatTheySay();

 private:
  FormFixture form_;
};

void TestFieldMarks::pasteDropsWhatWouldNotShow_data() {
  QTest::addColumn<PastePath>("path");
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("pasted");
  QTest::addColumn<QString>("expected");
  // The NUL row passes its length, 5, because fromUtf16 would otherwise stop at the NUL and the
  // row would paste just "12".
  const struct {
    const char* name;
    const char* field;
    QString pasted;
    QString expected;
  } rows[] = {
      {"NUL", "edtDec", QString::fromUtf16(u"12\u0000" "34", 5), "1234"},
      {"CR", "edtHex", "ff\r", "ff"},
      {"LF from a terminal", "edtDec", "255\n", "255"},
      {"tab and CRLF at the ends", "edtDec", "\t255\r\n", "255"},
      // Between two values a run of breaks shows as one space: never one number.
      {"tab between cells", "edtDec", "12\t34", "12 34"},
      {"two lines", "edtHex", "FF\nFF", "FF FF"},
      {"two CRLF lines", "edtDec", "123\r\n456\r\n", "123 456"},
      {"right-to-left override", "edtHex", QString::fromUtf16(u"\u202E12345678"), "12345678"},
      {"zero-width space", "edtDec", QString::fromUtf16(u"12\u200B34"), "1234"},
      {"byte-order mark", "edtHexLittleEndian", QString::fromUtf16(u"\uFEFFab"), "ab"},
      {"right-to-left mark", "edtDec", QString::fromUtf16(u"4\u200F2"), "42"},
      {"CJK kept", "edtDec", QString::fromUtf16(u"1\u4E2D2"), QString::fromUtf16(u"1\u4E2D2")},
      {"letters kept, cut to the limit", "edtHex", "0123456789abcdefgh", "0123456789abcdef"},
      {"invisible take no room", "edtHex",
       QString::fromUtf16(u"\u200B0123456789abcdef\u200B"), "0123456789abcdef"},
  };
  // Every text goes through all three paths, because each reaches the field by a different route
  // and must give the same result. The path's name in the row's title keeps the titles distinct.
  for (const auto& row : rows) {
    for (const PastePath path : {PastePath::ShiftInsert, PastePath::ShiftInsertUtf8Bytes, PastePath::ContextMenu}) {
      QTest::addRow("%s by %s", row.name, PathName(path)) << path << row.field << row.pasted << row.expected;
    }
  }
}

void TestFieldMarks::pasteDropsWhatWouldNotShow() {
  QFETCH(PastePath, path);
  QFETCH(QString, field);
  QFETCH(QString, pasted);
  QFETCH(QString, expected);
  LineField* target = form_.Field(field);
  target->setFocus(Qt::MouseFocusReason);
  if (path == PastePath::ShiftInsertUtf8Bytes) {
    auto* bytesOnly = new QMimeData;
    bytesOnly->setData(QStringLiteral("text/plain;charset=utf-8"), pasted.toUtf8());
    QGuiApplication::clipboard()->setMimeData(bytesOnly);
    // Only the bytes are offered, whichever of them a Qt version counts as text.
    QCOMPARE(QGuiApplication::clipboard()->mimeData()->formats(),
             QStringList{QStringLiteral("text/plain;charset=utf-8")});
  } else {
    SetClipboardText(pasted);
  }
  if (path != PastePath::ContextMenu) {
    QTest::keyClick(target, Qt::Key_Insert, Qt::ShiftModifier);
  } else {
    WithContextMenu(*target, [](QMenu& menu) {
      QAction* paste = ActionNamed(menu, QLineEdit::tr("&Paste"));
      QVERIFY(paste != nullptr);
      paste->trigger();
    });
  }
  QCOMPARE(target->text(), expected);
  QCOMPARE(form_->lblDirIcon->Caption(), QString());  // a paste is not typing
}

// The smallest 64-bit value is the longest decimal text, 19 digits and a sign, so a limit one
// character too short would cut it. It also has no positive counterpart in range: parsing the
// digits first and negating afterwards would overflow. Its two's complement is a single top bit,
// hence 8000000000000000.
void TestFieldMarks::mostNegativeDecimalPastesBackWhole() {
  form_->edtDec->setFocus(Qt::MouseFocusReason);
  SetClipboardText(QStringLiteral("-9223372036854775808"));
  QTest::keyClick(form_->edtDec, Qt::Key_Insert, Qt::ShiftModifier);
  QCOMPARE(form_->edtDec->text(), QStringLiteral("-9223372036854775808"));
  QTest::keyClick(form_->edtDec, Qt::Key_Return);
  QCOMPARE(form_->edtHex->text(), QStringLiteral("8000000000000000"));
  QVERIFY(!form_->edtDec->IsMarkedRejected());
}

// In each row either "pasted" or "typed" is empty, so the text arrives by one way alone. The range
// rows sit just past the limits: 9223372036854775808 is one above the largest value and
// -9223372036854775809 one below the smallest.
void TestFieldMarks::rejectedTextIsMarkedUntilItChanges_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("pasted");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("note");
  const QString outOfRange = QStringLiteral(
      "The number is out of range: a decimal number lies from -9223372036854775808 to "
      "9223372036854775807, a hexadecimal one has up to 16 digits.");
  QTest::newRow("beyond the range, typed") << "edtDec" << "" << "9999999999999999999" << outOfRange;
  QTest::newRow("one above the largest, typed") << "edtDec" << "" << "9223372036854775808"
                                                << outOfRange;
  QTest::newRow("below the smallest, pasted") << "edtDec" << "-9223372036854775809" << ""
                                              << outOfRange;
  QTest::newRow("letters pasted") << "edtDec" << "12a" << "" << "The text is not a decimal number.";
  // The break has to keep the two values apart; joined, they would read as -1234, a valid number.
  QTest::newRow("two lines pasted") << "edtDec" << "-12\n34" << ""
                                    << "The text is not a decimal number.";
  QTest::newRow("sign pasted into hex") << "edtHex" << "-5" << ""
                                        << "The text is not a hexadecimal number.";
  QTest::newRow("CJK pasted into little-endian") << "edtHexLittleEndian"
                                                 << QString::fromUtf16(u"\u4E2D") << ""
                                                 << "The text is not a hexadecimal number.";
}

void TestFieldMarks::rejectedTextIsMarkedUntilItChanges() {
  QFETCH(QString, field);
  QFETCH(QString, pasted);
  QFETCH(QString, typed);
  QFETCH(QString, note);
  LineField* target = form_.Field(field);
  target->setFocus(Qt::MouseFocusReason);
  const QString description = target->accessibleDescription();
  const QString help = target->toolTip();
  const int redBefore = RedPixels(*target);
  if (!pasted.isEmpty()) target->PasteText(pasted);
  QTest::keyClicks(target, typed);
  QTest::keyClick(target, Qt::Key_Return);

  QCOMPARE(CurrentValue, 0);  // still commits 0
  QVERIFY(target->IsMarkedRejected());
  QCOMPARE(target->accessibleDescription(), note);
  QCOMPARE(target->toolTip(), note + QLatin1Char('\n') + help);  // seen on hover too
  QCOMPARE(target->selectedText(), target->text());
  QVERIFY2(RedPixels(*target) > redBefore + 10, "red while the commit has it selected");

  QTest::keyClick(target, Qt::Key_Tab);  // the focus moves on
  QVERIFY(!target->hasFocus());
  QVERIFY2(RedPixels(*target) > redBefore + 10, "red after the focus moved on");

  target->setFocus(Qt::MouseFocusReason);
  target->selectAll();
  QTest::keyClick(target, Qt::Key_1);
  QVERIFY(!target->IsMarkedRejected());
  QCOMPARE(target->accessibleDescription(), description);
  QCOMPARE(target->toolTip(), help);
  QCOMPARE(RedPixels(*target), redBefore);
}

// An empty field commits without a mark, "$FF" is accepted as hexadecimal in the decimal field,
// and hex digits may mix upper and lower case.
void TestFieldMarks::acceptedAndEmptyTextsAreNotMarked_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("pasted");
  QTest::newRow("empty decimal") << "edtDec" << "";
  QTest::newRow("empty hex") << "edtHex" << "";
  QTest::newRow("negative decimal") << "edtDec" << "-42";
  QTest::newRow("dollar hex in decimal") << "edtDec" << "$FF";
  QTest::newRow("hex digits") << "edtHexLittleEndian" << "fF";
}

void TestFieldMarks::acceptedAndEmptyTextsAreNotMarked() {
  QFETCH(QString, field);
  QFETCH(QString, pasted);
  LineField* target = form_.Field(field);
  target->setFocus(Qt::MouseFocusReason);
  target->PasteText(pasted);
  QTest::keyClick(target, Qt::Key_Return);
  for (const auto* each : {form_->edtDec, form_->edtHex, form_->edtHexLittleEndian}) {
    QVERIFY2(!each->IsMarkedRejected(), qPrintable(each->objectName()));
    QCOMPARE(RedPixels(*const_cast<LineField*>(each)), 0);
  }
}

void TestFieldMarks::contextMenuNamesOnlyWorkingShortcuts() {
  // The texts are copied out inside the callback, so nothing of the menu is needed once it has
  // closed.
  QStringList texts;
  WithContextMenu(*form_->edtHex, [&](QMenu& menu) {
    for (const QAction* action : menu.actions()) {
      if (!action->isSeparator()) texts << action->text();
    }
  });
  // Gives the part after the tab, or an empty string for an entry without a shortcut. An absent
  // entry gives "(missing)" instead, so it cannot pass for one that names no shortcut.
  const auto shortcutOf = [&](const QString& caption) {
    for (const QString& text : texts) {
      if (text.section(QLatin1Char('\t'), 0, 0) == caption) return text.section(QLatin1Char('\t'), 1);
    }
    return QStringLiteral("(missing)");
  };
  // Built from the key codes in native form, so the expected text follows the platform's and the
  // language's key names.
  const auto native = [](QKeyCombination keys) { return QKeySequence(keys).toString(QKeySequence::NativeText); };
  QCOMPARE(shortcutOf(QLineEdit::tr("Cu&t")), native(Qt::SHIFT | Qt::Key_Delete));
  QCOMPARE(shortcutOf(QLineEdit::tr("&Copy")), native(Qt::CTRL | Qt::Key_Insert));
  QCOMPARE(shortcutOf(QLineEdit::tr("&Paste")), native(Qt::SHIFT | Qt::Key_Insert));
  for (const char* caption : {"&Undo", "&Redo", "Select All"}) {
    QCOMPARE(shortcutOf(QLineEdit::tr(caption)), QString());
  }
  // Searches every entry, including those not looked up above, for the five usual editing
  // shortcuts.
  for (const QString& text : texts) {
    for (const QKeySequence& discarded : {QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_X),
                                         QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_V),
                                         QKeySequence(Qt::CTRL | Qt::Key_A)}) {
      QVERIFY2(!text.contains(discarded.toString(QKeySequence::NativeText)), qPrintable(text));
    }
  }
}

void TestFieldMarks::contextMenuCutAndSelectAllDoWhatTheySay() {
  LineField* field = form_->edtHex;
  field->ReplaceContent(u"ABCDEF");
  field->setFocus(Qt::MouseFocusReason);
  // Two characters from position 2 of "ABCDEF" are "CD", so the cut leaves "ABEF".
  field->setSelection(2, 2);
  WithContextMenu(*field, [](QMenu& menu) { ActionNamed(menu, QLineEdit::tr("Cu&t"))->trigger(); });
  QCOMPARE(field->text(), QStringLiteral("ABEF"));
  QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("CD"));

  WithContextMenu(*field, [](QMenu& menu) { ActionNamed(menu, QLineEdit::tr("Select All"))->trigger(); });
  QCOMPARE(field->selectedText(), QStringLiteral("ABEF"));

  // The shortcuts the menu names do the same.
  field->setSelection(0, 1);
  // Cuts the "A" selected at the start of "ABEF".
  QTest::keyClick(field, Qt::Key_Delete, Qt::ShiftModifier);
  QCOMPARE(field->text(), QStringLiteral("BEF"));
  QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("A"));
  field->setSelection(0, 2);
  // The clipboard still holds "A" from the cut, so finding "BE" afterwards shows that this key did
  // the copying.
  QTest::keyClick(field, Qt::Key_Insert, Qt::ControlModifier);
  QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("BE"));
}

// The class uses Q_OBJECT in a .cpp file, so moc's output has to be included below, after the
// class definition.
BYTELOOM_GUI_TEST(TestFieldMarks)
#include "tst_field_marks.moc"
