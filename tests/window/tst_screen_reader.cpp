// What a screen reader is told, through the events and interfaces it reads:
// the fields' text as one run of attributes, the focus before the caret, no
// word of selections that do not show, one announcement per commit, the same
// result as often as it is committed, a rejection more urgent; the keys
// that reach the cells, the copy buttons and the panel from a field, and what
// each of them says it did, once; F1 saying a field's keys and changing nothing
// in it; a context menu opened by a key standing on an item; the web
// address as text and the folded panel as not showing. The real reader is
// run by tests/desktop/screen_reader.sh.
#include <QAccessible>
#include <QContextMenuEvent>
#include <QMenu>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>

#include <algorithm>
#include <vector>

#include "form_fixture.h"
#include "screen_reader/announcements.h"
#include "screen_reader/atspi_wire.h"
#include "screen_reader/screen_reader_events.h"
#include "screen_reader/shown_states.h"

using byteloom::LineField;
using byteloom::testing::ComponentNamed;
using byteloom::testing::FormFixture;
using byteloom::testing::InterfaceOf;
using byteloom::testing::CellPoint;

class TestScreenReader : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void fieldTextIsOneRun_data();
  void fieldTextIsOneRun();
  void focusIsToldBeforeTheSelection_data();
  void focusIsToldBeforeTheSelection();
  void hiddenSelectionsAreNotTold();
  void markChangesAreNotTold();
  void commitsRewriteOnlyTheFocusedFieldQuietly_data();
  void commitsRewriteOnlyTheFocusedFieldQuietly();
  void commitIsAnnouncedOnce_data();
  void commitIsAnnouncedOnce();
  void sameResultIsAnnouncedEachTime();
  void announcementIsADescriptionChangeWithTheText();
  void keysDoWhatTheMouseDoes_data();
  void keysDoWhatTheMouseDoes();
  void copyKeysCopy_data();
  void copyKeysCopy();
  void panelKeyFoldsOnceTheButtonShows();
  void keysSayWhatTheyDid_data();
  void keysSayWhatTheyDid();
  void readingsKeySaysTheCommittedValueAndLeavesTheField_data();
  void readingsKeySaysTheCommittedValueAndLeavesTheField();
  void helpKeySaysTheKeysAndLeavesTheField_data();
  void helpKeySaysTheKeysAndLeavesTheField();
  void menuOpenedByAKeyStartsOnAnItem_data();
  void menuOpenedByAKeyStartsOnAnItem();
  void mouseSaysNothingNew();
  void panelSaysWhenItFoldsAndUnfolds();
  void webAddressIsText();
  void foldedPanelIsNotShowing();
  void shownOrHiddenTellsAllInside_data();
  void shownOrHiddenTellsAllInside();
  void shownStateIsTheBridgesSignal();

 private:
  // The two parts of an event that the tests compare. The sink gets the event by reference, so
  // they are copied out and the event itself is not kept.
  struct ToldEvent {
    QObject* object;
    QAccessible::Event type;
  };

  std::vector<ToldEvent> toldAbout(QObject* object) const;

  FormFixture form_;
  // In the order told. The event sink fills it, and focusIsToldBeforeTheSelection() adds the
  // selections it sees to the same list so that the order of the two kinds can be compared.
  std::vector<ToldEvent> told_;
  // Filled by the announcement sink in the order spoken. Tests that count announcements rely on
  // init() having emptied it.
  std::vector<byteloom::Announcement> announced_;
};

void TestScreenReader::init() {
  // A form that does not open makes QVERIFY return here, before the sinks are set.
  QVERIFY(form_.Open());
  // One test object serves all rows, so what an earlier row left behind must go. The sinks are set
  // after Open(), which keeps whatever opening the form tells out of the records.
  told_.clear();
  announced_.clear();
  byteloom::SetScreenReaderEventSink(
      [this](QAccessibleEvent& event) { told_.push_back({event.object(), event.type()}); });
  byteloom::SetAnnouncementSink(
      [this](const byteloom::Announcement& said) { announced_.push_back(said); });
}

void TestScreenReader::cleanup() {
  // Both sinks hold a pointer to this object. They are emptied before the form closes, so nothing
  // told while closing is recorded.
  byteloom::SetScreenReaderEventSink({});
  byteloom::SetAnnouncementSink({});
  form_.Close();
}

// Keeps the order in which the events were told, so the first element is the first thing a reader
// hears about the object.
std::vector<TestScreenReader::ToldEvent> TestScreenReader::toldAbout(QObject* object) const {
  std::vector<ToldEvent> events;
  for (const ToldEvent& event : told_) {
    if (event.object == object) events.push_back(event);
  }
  return events;
}

void TestScreenReader::fieldTextIsOneRun_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("text");
  QTest::newRow("empty") << "edtDec" << "";
  QTest::newRow("one digit") << "edtDec" << "7";
  QTest::newRow("three digits") << "edtDec" << "255";
  QTest::newRow("nineteen nines") << "edtDec" << "9999999999999999999";
  // The lowest signed 64-bit number: nineteen digits and the sign make the twenty characters.
  QTest::newRow("twenty characters") << "edtDec" << "-9223372036854775808";
  QTest::newRow("big-endian") << "edtHex" << "00000000000000FF";
  QTest::newRow("little-endian") << "edtHexLittleEndian" << "FF00000000000000";
}

void TestScreenReader::fieldTextIsOneRun() {
  QFETCH(QString, field);
  QFETCH(QString, text);
  LineField* target = form_.Field(field);
  target->ReplaceContent(text.toStdU16String());
  target->selectAll();  // marked, as after a commit
  QAccessibleTextInterface* readable = InterfaceOf(target)->textInterface();
  QVERIFY(readable != nullptr);
  QCOMPARE(readable->text(0, readable->characterCount()), text);
  QCOMPARE(InterfaceOf(target)->text(QAccessible::Value), text);
  for (int offset = 0; offset <= text.size(); ++offset) {
    int start = -1;
    int end = -1;
    readable->attributes(offset, &start, &end);
    QCOMPARE(start, 0);
    QCOMPARE(end, static_cast<int>(text.size()));
  }
}

void TestScreenReader::focusIsToldBeforeTheSelection_data() {
  QTest::addColumn<QString>("from");
  QTest::addColumn<QString>("to");
  QTest::addColumn<int>("key");
  // Both rows end in edtHex, reached once forwards and once backwards. Qt reports Shift+Tab as a
  // key of its own, Key_Backtab, so no modifier is passed.
  QTest::newRow("Tab") << "edtDec" << "edtHex" << int(Qt::Key_Tab);
  QTest::newRow("Shift+Tab") << "edtHexLittleEndian" << "edtHex" << int(Qt::Key_Backtab);
}

void TestScreenReader::focusIsToldBeforeTheSelection() {
  QFETCH(QString, from);
  QFETCH(QString, to);
  QFETCH(int, key);
  LineField* target = form_.Field(to);
  target->ReplaceContent(u"00000000000000FF");
  form_.Field(from)->setFocus(Qt::MouseFocusReason);
  told_.clear();
  // The focus handler selects; the word of the focus has gone out before.
  QObject::connect(target, &QLineEdit::selectionChanged, this, [this, target] {
    if (target->hasSelectedText()) told_.push_back({target, QAccessible::TextSelectionChanged});
  });
  QTest::keyClick(form_.Field(from), static_cast<Qt::Key>(key));
  QCOMPARE(QApplication::focusWidget(), target);
  QCOMPARE(target->selectedText(), QStringLiteral("00000000000000FF"));
  const std::vector<ToldEvent> events = toldAbout(target);
  QVERIFY(events.size() >= 2);
  QCOMPARE(events[0].type, QAccessible::Focus);
  for (std::size_t i = 1; i < events.size(); ++i) {
    QCOMPARE(events[i].type, QAccessible::TextSelectionChanged);
  }

  // Qt's own word of the same focus goes no further, whether it came during
  // the key (Qt 6.8: the one focus told above is ours) or comes after it
  // (Qt 6.4, dropped now); one word is dropped, never more: the next passes.
  QAccessibleEvent qtFocus(target, QAccessible::Focus);
  int dropped = 0;
  while (!byteloom::PassesOn(qtFocus) && dropped < 3) ++dropped;
  QVERIFY2(dropped <= 1, qPrintable(QStringLiteral("%1 focus words dropped").arg(dropped)));
}

void TestScreenReader::hiddenSelectionsAreNotTold() {
  form_->edtDec->setFocus(Qt::MouseFocusReason);
  // The events here are built by hand and put to PassesOn() as a question; they are not sent. The
  // first two differ in the field they concern: the same kind of event is refused for edtHex and
  // passed for edtDec, which has the focus.
  QAccessibleTextSelectionEvent unfocused(form_->edtHex, 0, 0);
  QVERIFY(!byteloom::PassesOn(unfocused));
  QAccessibleTextSelectionEvent focused(form_->edtDec, 0, 3);
  QVERIFY(byteloom::PassesOn(focused));
  // Other events of a field without the focus still go on: its text changes.
  QAccessibleTextInsertEvent inserted(form_->edtHex, 0, QStringLiteral("FF"));
  QVERIFY(byteloom::PassesOn(inserted));
  // And a field's focus told by nobody first passes.
  QAccessibleEvent focus(form_->edtHexLittleEndian, QAccessible::Focus);
  QVERIFY(byteloom::PassesOn(focus));

  // The kept selection of a field without the focus is not reported either,
  // until the field has the focus again.
  form_->edtHex->ReplaceContent(u"0123456789ABCDEF");
  // The arguments are a start and a length: four characters from offset 4, which is "4567". The
  // accessible interface reports a start and an end instead, so the same selection reads 4 to 8
  // below.
  form_->edtHex->setSelection(4, 4);
  QAccessibleTextInterface* hex = InterfaceOf(form_->edtHex)->textInterface();
  // The line edit still holds its selection here; the accessible interface alone reports none.
  QCOMPARE(hex->selectionCount(), 0);
  // The mouse reason matters: arriving by Tab selects the whole text, as
  // focusIsToldBeforeTheSelection() expects, and the four characters would be lost.
  form_->edtHex->setFocus(Qt::MouseFocusReason);
  QCOMPARE(form_->edtHex->selectedText(), QStringLiteral("4567"));  // kept
  QCOMPARE(hex->selectionCount(), 1);
  int start = -1;
  int end = -1;
  hex->selection(0, &start, &end);
  QCOMPARE(start, 4);
  QCOMPARE(end, 8);
}

void TestScreenReader::markChangesAreNotTold() {
  // The mark and its clearing change the field's description; the
  // announcement alone tells of the rejection.
  LineField* decimal = form_->edtDec;
  // The unmarked description is the reference for both directions: it must differ after the
  // rejected commit and be back after the next typed digit. Without these two checks the refused
  // events could concern a field whose mark had not changed at all.
  const QString description = decimal->accessibleDescription();
  decimal->setFocus(Qt::MouseFocusReason);
  decimal->PasteText(QStringLiteral("12a"));
  QTest::keyClick(decimal, Qt::Key_Return);
  QVERIFY(decimal->accessibleDescription() != description);  // marked
  QAccessibleEvent marked(decimal, QAccessible::DescriptionChanged);
  QVERIFY(!byteloom::PassesOn(marked));
  QTest::keyClick(decimal, Qt::Key_1);
  QCOMPARE(decimal->accessibleDescription(), description);  // cleared
  QAccessibleEvent cleared(decimal, QAccessible::DescriptionChanged);
  QVERIFY(!byteloom::PassesOn(cleared));
  // Other components' changes go on: the indicator's name follows the side typed in.
  QAccessibleEvent indicator(form_->lblDirIcon, QAccessible::NameChanged);
  QVERIFY(byteloom::PassesOn(indicator));
  // The same kind of event as the refused ones, but about a cell: a filter that dropped each
  // description change would fail here.
  QAccessibleEvent cellDescription(form_->lblC1, QAccessible::DescriptionChanged);
  QVERIFY(byteloom::PassesOn(cellDescription));
}

void TestScreenReader::commitsRewriteOnlyTheFocusedFieldQuietly_data() {
  QTest::addColumn<QString>("typedInto");
  QTest::addColumn<QString>("rewritten");
  QTest::addColumn<bool>("told");
  // In the first two rows the field typed into is also the one rewritten, "cd" being widened to
  // sixteen digits, and the change is held back. In the last two another field is rewritten and
  // its change must pass.
  QTest::newRow("big-endian widened") << "edtHex" << "edtHex" << false;
  QTest::newRow("little-endian widened") << "edtHexLittleEndian" << "edtHexLittleEndian" << false;
  QTest::newRow("the decimal field, not focused") << "edtHex" << "edtDec" << true;
  QTest::newRow("the little-endian field, not focused") << "edtDec" << "edtHexLittleEndian" << true;
}

// The text a commit writes into the focused field is read with its selection
// alone; the other fields' new texts go on as Qt tells them.
void TestScreenReader::commitsRewriteOnlyTheFocusedFieldQuietly() {
  QFETCH(QString, typedInto);
  QFETCH(QString, rewritten);
  QFETCH(bool, told);
  LineField* typed = form_.Field(typedInto);
  typed->setFocus(Qt::MouseFocusReason);
  QTest::keyClicks(typed, QStringLiteral("cd"));
  std::vector<bool> passed;
  QObject::connect(form_.Field(rewritten), &QLineEdit::textChanged, this, [&, this](const QString& text) {
    QAccessibleTextUpdateEvent update(form_.Field(rewritten), 0, QString(), text);
    passed.push_back(byteloom::PassesOn(update));
  });
  QTest::keyClick(typed, Qt::Key_Return);
  QCOMPARE(passed, std::vector<bool>{told});
  // Later edits are told again.
  QAccessibleTextInsertEvent typedLater(typed, 0, QStringLiteral("1"));
  QVERIFY(byteloom::PassesOn(typedLater));
}

void TestScreenReader::commitIsAnnouncedOnce_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("pasted");
  QTest::addColumn<QString>("heard");
  QTest::addColumn<bool>("urgent");
  // The announcement gives the two sides that were not typed. 255 is 00000000000000FF, spoken as
  // 14 zeros and then F F; with its bytes reversed it is FF00000000000000, so the F F comes first.
  QTest::newRow("decimal") << "edtDec" << "255"
                           << "big-endian 14 zeros, then F F, little-endian F F, then 14 zeros"
                           << false;
  // The first byte of a little-endian text is the lowest, so "ff" alone means 255.
  QTest::newRow("little-endian") << "edtHexLittleEndian" << "ff"
                                 << "decimal 255, big-endian 14 zeros, then F F" << false;
  QTest::newRow("rejected") << "edtDec" << "12a"
                            << "The text is not a decimal number. The value is 0." << true;
}

void TestScreenReader::commitIsAnnouncedOnce() {
  QFETCH(QString, field);
  QFETCH(QString, pasted);
  QFETCH(QString, heard);
  QFETCH(bool, urgent);
  LineField* target = form_.Field(field);
  target->setFocus(Qt::MouseFocusReason);
  target->PasteText(pasted);
  QTest::keyClick(target, Qt::Key_Return);
  QCOMPARE(announced_.size(), std::size_t{1});
  QCOMPARE(announced_.front().source, target);
  QCOMPARE(announced_.front().message, heard);
  QCOMPARE(announced_.front().urgency,
           urgent ? byteloom::Urgency::Assertive : byteloom::Urgency::Polite);
}

void TestScreenReader::sameResultIsAnnouncedEachTime() {
  // Enter twice on the same text, then the same number typed again: a reader
  // that skips a text it has just said would leave the user without an answer.
  const QString heard =
      QStringLiteral("big-endian 14 zeros, then F F, little-endian F F, then 14 zeros");
  LineField* decimal = form_->edtDec;
  decimal->setFocus(Qt::MouseFocusReason);
  QTest::keyClicks(decimal, QStringLiteral("255"));
  QTest::keyClick(decimal, Qt::Key_Return);
  // The text has not changed since the first Enter, and the commit must still be answered.
  QTest::keyClick(decimal, Qt::Key_Return);
  QTest::keyClicks(decimal, QStringLiteral("255"));  // replaces the selected result
  QTest::keyClick(decimal, Qt::Key_Return);
  // Three presses of Enter, three announcements; the typing between them adds none.
  QCOMPARE(announced_.size(), std::size_t{3});
  for (const byteloom::Announcement& said : announced_) QCOMPARE(said.message, heard);
}

// The signal is built and examined, not sent, so the test needs no accessibility bus. The macro is
// decided at compile time: a build that uses announcement events skips the test and does not
// compile the rest of it.
void TestScreenReader::announcementIsADescriptionChangeWithTheText() {
#if BYTELOOM_ANNOUNCEMENT_EVENTS
  QSKIP("This toolkit sends results as announcement events");
#else
  const QString heard = QStringLiteral("decimal 255, big-endian 00000000000000FF");
  QAccessibleInterface* accessible = InterfaceOf(form_->edtHexLittleEndian);
  const QDBusMessage message = byteloom::DescriptionChangeSignal(*accessible, heard);
  // The form a reader speaks: a description change of the field whose data is the text.
  QCOMPARE(message.type(), QDBusMessage::SignalMessage);
  QCOMPARE(message.interface(), QStringLiteral("org.a11y.atspi.Event.Object"));
  QCOMPARE(message.member(), QStringLiteral("PropertyChange"));
  // The path ends in the accessible's unique id, which ties the signal to this field.
  QCOMPARE(message.path(),
           QStringLiteral("/org/a11y/atspi/accessible/%1").arg(QAccessible::uniqueId(accessible)));
  // Sent as (s i i v a{sv}): kind, two numbers, the data, no further properties.
  QCOMPARE(message.arguments().size(), 5);
  // A value of signature v is carried in a QDBusVariant, so the text is unwrapped in two steps.
  // The last argument must be a QVariantMap even when empty, because its type decides the a{sv} in
  // the signature.
  QCOMPARE(message.arguments().at(0).toString(), QStringLiteral("accessible-description"));
  QCOMPARE(message.arguments().at(4).metaType(), QMetaType::fromType<QVariantMap>());
  QCOMPARE(message.arguments().at(3).value<QDBusVariant>().variant().toString(), heard);
#endif
}

void TestScreenReader::keysDoWhatTheMouseDoes_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<int>("key");
  QTest::addColumn<QString>("cell");
  QTest::addColumn<bool>("doubleClick");
  const QString fields[] = {QStringLiteral("edtHex"), QStringLiteral("edtHexLittleEndian")};
  // Side 0 is edtHex with cells lblC1 to lblC4, side 1 is edtHexLittleEndian with lblC5 to lblC8.
  // For side 1 and group 2 the cell is 1 * 4 + 2 + 1 = 7, so Alt+3 is compared with a click on
  // lblC7. Adding the group to Key_1 works because Qt numbers the digit keys in sequence.
  for (int side = 0; side < 2; ++side) {
    for (int group = 0; group < 4; ++group) {
      const QString cell = QStringLiteral("lblC%1").arg(side * 4 + group + 1);
      QTest::addRow("%s Alt+%d", qPrintable(fields[side]), group + 1)
          << fields[side] << int(Qt::Key_1 + group) << cell << false;
    }
    // Alt+5 is compared with a double click on the second cell of the side, lblC2 or lblC6, and
    // Alt+6 with one on the third, lblC3 or lblC7.
    QTest::addRow("%s Alt+5", qPrintable(fields[side]))
        << fields[side] << int(Qt::Key_5) << QStringLiteral("lblC%1").arg(side * 4 + 2) << true;
    QTest::addRow("%s Alt+6", qPrintable(fields[side]))
        << fields[side] << int(Qt::Key_6) << QStringLiteral("lblC%1").arg(side * 4 + 3) << true;
  }
}

void TestScreenReader::keysDoWhatTheMouseDoes() {
  QFETCH(QString, field);
  QFETCH(int, key);
  QFETCH(QString, cell);
  QFETCH(bool, doubleClick);
  LineField* target = form_.Field(field);
  target->ReplaceContent(u"0123456789ABCDEF");
  if (doubleClick) {
    form_.DoubleClick(CellPoint(cell));
  } else {
    form_.Click(CellPoint(cell));
  }
  QCOMPARE(QApplication::focusWidget(), target);
  const QString byMouse = target->selectedText();
  const int startByMouse = target->selectionStart();
  QVERIFY(!byMouse.isEmpty());

  target->selectAll();
  QTest::keyClick(target, static_cast<Qt::Key>(key), Qt::AltModifier);
  QCOMPARE(target->selectedText(), byMouse);
  QCOMPARE(target->selectionStart(), startByMouse);
  QCOMPARE(target->text(), QStringLiteral("0123456789ABCDEF"));  // nothing typed

  // The decimal field has no cells: the key types and selects nothing there.
  form_->edtDec->ReplaceContent(u"255");
  form_->edtDec->setFocus(Qt::MouseFocusReason);
  form_->edtDec->selectAll();
  QTest::keyClick(form_->edtDec, static_cast<Qt::Key>(key), Qt::AltModifier);
  QCOMPARE(form_->edtDec->text(), QStringLiteral("255"));
  QCOMPARE(form_->edtDec->selectedText(), QStringLiteral("255"));
}

void TestScreenReader::copyKeysCopy_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<int>("key");
  QTest::addColumn<QString>("copied");
  // The same four digits are selected in each row. Alt+C must copy all sixteen in spite of that,
  // Alt+S just the selected 4567.
  QTest::newRow("big-endian whole") << "edtHex" << int(Qt::Key_C) << "0123456789ABCDEF";
  QTest::newRow("big-endian selection") << "edtHex" << int(Qt::Key_S) << "4567";
  QTest::newRow("little-endian whole") << "edtHexLittleEndian" << int(Qt::Key_C)
                                       << "0123456789ABCDEF";
  QTest::newRow("little-endian selection") << "edtHexLittleEndian" << int(Qt::Key_S) << "4567";
}

void TestScreenReader::copyKeysCopy() {
  QFETCH(QString, field);
  QFETCH(int, key);
  QFETCH(QString, copied);
  LineField* target = form_.Field(field);
  target->ReplaceContent(u"0123456789ABCDEF");
  target->setFocus(Qt::MouseFocusReason);
  target->setSelection(4, 4);
  byteloom::testing::SetClipboardText(QStringLiteral("before"));
  QTest::keyClick(target, static_cast<Qt::Key>(key), Qt::AltModifier);
  QCOMPARE(byteloom::testing::ClipboardText(), copied);
  QCOMPARE(target->text(), QStringLiteral("0123456789ABCDEF"));
}

void TestScreenReader::panelKeyFoldsOnceTheButtonShows() {
  const int startHeight = form_->height();
  QTest::keyClick(form_->edtDec, Qt::Key_P, Qt::AltModifier);
  QCOMPARE(form_->height(), startHeight);  // the button does not show yet

  // The timer's handler is called directly, which folds the panel without waiting for the timer.
  form_->tmrMainTimer(form_->tmrMain);
  QCOMPARE(form_->height(), byteloom::layout::kWindow.foldedHeight);
  QTest::keyClick(form_->edtDec, Qt::Key_P, Qt::AltModifier);
  QCOMPARE(form_->height(), byteloom::layout::kWindow.unfoldedHeight);
  // The key has to work from another field as well, and this time it folds.
  form_->edtHexLittleEndian->setFocus(Qt::MouseFocusReason);
  QTest::keyClick(form_->edtHexLittleEndian, Qt::Key_P, Qt::AltModifier);
  QCOMPARE(form_->height(), byteloom::layout::kWindow.foldedHeight);
  QCOMPARE(form_->edtDec->text(), QString());  // nothing typed
}

void TestScreenReader::keysSayWhatTheyDid_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("selectionStart");  // -1: nothing selected, the caret at the start
  QTest::addColumn<int>("key");
  QTest::addColumn<QString>("heard");
  const QString digits = QStringLiteral("0123456789ABCDEF");
  // Places are spoken counting from 1, while selectionStart counts from 0: Alt+2 selects offsets 4
  // to 7, heard as digits 5 to 8.
  QTest::newRow("Alt+1, big-endian") << "edtHex" << digits << 0 << int(Qt::Key_1)
                                     << "digits 1 to 4 of big-endian: 0 1 2 3";
  QTest::newRow("Alt+2, big-endian") << "edtHex" << digits << 0 << int(Qt::Key_2)
                                     << "digits 5 to 8 of big-endian: 4 5 6 7";
  QTest::newRow("Alt+3, little-endian") << "edtHexLittleEndian" << digits << 0 << int(Qt::Key_3)
                                        << "digits 9 to 12 of little-endian: 8 9 A, B";
  QTest::newRow("Alt+4, little-endian") << "edtHexLittleEndian" << digits << 0 << int(Qt::Key_4)
                                        << "digits 13 to 16 of little-endian: C D E F";
  // The halves: the selection made, not the group the key stands beside.
  QTest::newRow("Alt+5 after Alt+2") << "edtHex" << digits << 4 << int(Qt::Key_5)
                                     << "digits 1 to 8 of big-endian: 0 1 2 3, 4 5 6 7";
  QTest::newRow("Alt+6, little-endian") << "edtHexLittleEndian" << digits << 0 << int(Qt::Key_6)
                                        << "digits 9 to 16 of little-endian: 8 9 A, B, C D E F";
  // Groups of zeros sound apart by their places.
  QTest::newRow("zeros, Alt+1") << "edtHex" << "0000000000000000" << 0 << int(Qt::Key_1)
                                << "digits 1 to 4 of big-endian: 4 zeros";
  QTest::newRow("zeros, Alt+3") << "edtHex" << "0000000000000000" << 0 << int(Qt::Key_3)
                                << "digits 9 to 12 of big-endian: 4 zeros";
  // A text not yet committed may end inside a group or before it.
  QTest::newRow("short text, Alt+2") << "edtHex" << "abcdef" << 0 << int(Qt::Key_2)
                                     << "digits 5 to 6 of big-endian: E F";
  // "abcdef" ends at offset 6. The second group starts at 4 and still has E and F, but the third
  // would start at 8, past the end, so there is nothing to select.
  QTest::newRow("short text, Alt+3") << "edtHex" << "abcdef" << 0 << int(Qt::Key_3)
                                     << "nothing selected in big-endian";
  // A selection of four zeros is there, but the whole text is copied and spoken.
  QTest::newRow("Alt+C") << "edtHex" << "00000000000000FF" << 4 << int(Qt::Key_C)
                         << "copied big-endian: 14 zeros, then F F";
  QTest::newRow("Alt+C, little-endian") << "edtHexLittleEndian" << "FF00000000000000" << 4
                                        << int(Qt::Key_C)
                                        << "copied little-endian: F F, then 14 zeros";
  QTest::newRow("Alt+C, empty field") << "edtHex" << "" << -1 << int(Qt::Key_C)
                                      << "nothing copied: big-endian is empty";
  QTest::newRow("Alt+S") << "edtHexLittleEndian" << digits << 4 << int(Qt::Key_S)
                         << "copied digits 5 to 8 of little-endian: 4 5 6 7";
  QTest::newRow("Alt+S, nothing selected") << "edtHex" << digits << -1 << int(Qt::Key_S)
                                           << "nothing copied: nothing is selected in big-endian";
}

void TestScreenReader::keysSayWhatTheyDid() {
  QFETCH(QString, field);
  QFETCH(QString, text);
  QFETCH(int, selectionStart);
  QFETCH(int, key);
  QFETCH(QString, heard);
  LineField* target = form_.Field(field);
  target->ReplaceContent(text.toStdU16String());
  target->setFocus(Qt::MouseFocusReason);
  if (selectionStart < 0) {
    target->setCursorPosition(0);
  } else {
    target->setSelection(selectionStart, 4);
  }
  QTest::keyClick(target, static_cast<Qt::Key>(key), Qt::AltModifier);
  QCOMPARE(announced_.size(), std::size_t{1});
  QCOMPARE(announced_.front().source, target);
  QCOMPARE(announced_.front().message, heard);
  QCOMPARE(announced_.front().urgency, byteloom::Urgency::Polite);
}

void TestScreenReader::readingsKeySaysTheCommittedValueAndLeavesTheField_data() {
  QTest::addColumn<QString>("committedIn");
  QTest::addColumn<QString>("committed");
  QTest::addColumn<QString>("field");  // where Alt+R is pressed, over a text not yet committed
  QTest::addColumn<QString>("heard");
  QTest::newRow("255, big-endian") << "edtDec" << "255" << "edtHex"
                                   << "Unsigned: 255; read as binary64: 1.26 times 10 to the power minus 321.";
  QTest::newRow("1.0, little-endian") << "edtHex" << "3FF0000000000000" << "edtHexLittleEndian"
                                      << "Unsigned: 4607182418800017408; read as binary64: 1.";
  QTest::newRow("0.1 from little-endian") << "edtHexLittleEndian" << "9A9999999999B93F" << "edtHex"
                                          << "Unsigned: 4591870180066957722; read as binary64: "
                                             "0.1.";
  QTest::newRow("minus zero") << "edtHex" << "8000000000000000" << "edtHex"
                              << "Unsigned: 9223372036854775808; read as binary64: minus 0.";
  // The payload's hexadecimal digits are said as digits, never as a number.
  QTest::newRow("quiet NaN") << "edtHex" << "7FF8000000000000" << "edtHexLittleEndian"
                             << "Unsigned: 9221120237041090560; read as binary64: nan with "
                                "payload 8, then 12 zeros.";
  QTest::newRow("infinity") << "edtHex" << "FFF0000000000000" << "edtHex"
                            << "Unsigned: 18442240474082181120; read as binary64: minus inf.";
  // A voice drops the signs of "e-07" and "e+308": they are said as words.
  QTest::newRow("a tiny one") << "edtHex" << "3E7AD7F29ABCAF48" << "edtHex"
                              << "Unsigned: 4502148214488346440; read as binary64: 1 times 10 "
                                 "to the power minus 7.";
  QTest::newRow("the largest finite") << "edtHex" << "7FEFFFFFFFFFFFFF" << "edtHex"
                                      << "Unsigned: 9218868437227405311; read as binary64: "
                                         "1.7976931348623157 times 10 to the power 308.";
}

void TestScreenReader::readingsKeySaysTheCommittedValueAndLeavesTheField() {
  QFETCH(QString, committedIn);
  QFETCH(QString, committed);
  QFETCH(QString, field);
  QFETCH(QString, heard);
  LineField* source = form_.Field(committedIn);
  source->setFocus(Qt::MouseFocusReason);
  source->selectAll();
  QTest::keyClicks(source, committed);
  QTest::keyClick(source, Qt::Key_Return);
  LineField* target = form_.Field(field);
  target->setFocus(Qt::MouseFocusReason);
  target->selectAll();
  QTest::keyClicks(target, QStringLiteral("ABC"));
  target->setSelection(1, 2);
  const QString text = target->text();
  announced_.clear();

  QTest::keyClick(target, Qt::Key_R, Qt::AltModifier);

  QCOMPARE(target->text(), text);
  QCOMPARE(target->selectedText(), QStringLiteral("BC"));
  QCOMPARE(target->cursorPosition(), 3);
  QCOMPARE(announced_.size(), std::size_t{1});
  QCOMPARE(announced_.front().source, target);
  QCOMPARE(announced_.front().message, heard);
  QCOMPARE(announced_.front().urgency, byteloom::Urgency::Polite);
}

void TestScreenReader::helpKeySaysTheKeysAndLeavesTheField_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("selectionStart");
  QTest::addColumn<int>("selectionLength");  // 0: the caret alone, at selectionStart
  QTest::addColumn<bool>("hexadecimalKeys");
  QTest::newRow("decimal, part selected") << "edtDec" << "1234567" << 2 << 3 << false;
  QTest::newRow("decimal, empty") << "edtDec" << "" << 0 << 0 << false;
  QTest::newRow("big-endian, caret inside") << "edtHex" << "0123456789ABCDEF" << 5 << 0 << true;
  QTest::newRow("big-endian, all selected") << "edtHex" << "0123456789ABCDEF" << 0 << 16 << true;
  QTest::newRow("little-endian, caret at the end")
      << "edtHexLittleEndian" << "EFCDAB89" << 8 << 0 << true;
}

void TestScreenReader::helpKeySaysTheKeysAndLeavesTheField() {
  QFETCH(QString, field);
  QFETCH(QString, text);
  QFETCH(int, selectionStart);
  QFETCH(int, selectionLength);
  QFETCH(bool, hexadecimalKeys);
  LineField* target = form_.Field(field);
  target->ReplaceContent(text.toStdU16String());
  target->setFocus(Qt::MouseFocusReason);
  target->setCursorPosition(selectionStart);
  if (selectionLength > 0) target->setSelection(selectionStart, selectionLength);
  const int caret = target->cursorPosition();
  const QString selected = target->selectedText();
  announced_.clear();

  QTest::keyClick(target, Qt::Key_F1);

  QCOMPARE(target->text(), text);
  QCOMPARE(target->selectedText(), selected);
  QCOMPARE(target->cursorPosition(), caret);
  QCOMPARE(announced_.size(), std::size_t{1});
  QCOMPARE(announced_.front().source, target);
  const QString keys = announced_.front().message;
  QVERIFY2(keys.contains(QStringLiteral("Enter converts")), qPrintable(keys));
  QVERIFY2(keys.contains(QStringLiteral("Alt+P")), qPrintable(keys));
  QCOMPARE(keys.contains(QStringLiteral("Alt+1")), hexadecimalKeys);
  QCOMPARE(keys.contains(QStringLiteral("Alt+R")), hexadecimalKeys);
  // A reader that takes Insert leaves nothing of Shift+Insert: the menu comes first.
  const qsizetype menu = keys.indexOf(QStringLiteral("Menu key"));
  QVERIFY2(menu >= 0 && menu < keys.indexOf(QStringLiteral("Shift+Insert")), qPrintable(keys));
}

void TestScreenReader::menuOpenedByAKeyStartsOnAnItem_data() {
  QTest::addColumn<QContextMenuEvent::Reason>("reason");
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("selected");
  QTest::addColumn<QString>("clipboard");
  QTest::addColumn<QString>("firstItem");  // empty: the menu stands on no item
  // The expected item is the first that can be chosen: Cut when text is selected, Paste when the
  // field is empty and the clipboard holds 12. The ampersand marks the item's access key and is
  // part of its text.
  QTest::newRow("Menu key, a selection") << QContextMenuEvent::Keyboard << "171" << true << ""
                                         << "Cu&t";
  QTest::newRow("Menu key, only Paste can be chosen")
      << QContextMenuEvent::Keyboard << "" << false << "12" << "&Paste";
  QTest::newRow("Menu key, nothing can be chosen")
      << QContextMenuEvent::Keyboard << "" << false << "" << "";
  // Same text and selection as the first row, so the reason for opening is what makes the
  // difference.
  QTest::newRow("right click") << QContextMenuEvent::Mouse << "171" << true << "" << "";
}

// A reader hears a menu open by the item it stands on; a menu that a key
// opened on no item is silent until Down.
void TestScreenReader::menuOpenedByAKeyStartsOnAnItem() {
  QFETCH(QContextMenuEvent::Reason, reason);
  QFETCH(QString, text);
  QFETCH(bool, selected);
  QFETCH(QString, clipboard);
  QFETCH(QString, firstItem);
  LineField* target = form_->edtDec;
  target->ReplaceContent(text.toStdU16String());
  if (selected) target->selectAll();
  byteloom::testing::SetClipboardText(clipboard);

  // Built by hand so that the row can choose the reason. The position is given twice, relative to
  // the field and on the screen.
  QContextMenuEvent opening(reason, QPoint(2, 2), target->mapToGlobal(QPoint(2, 2)));
  QApplication::sendEvent(target, &opening);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  QVERIFY(menu != nullptr);
  const QAction* active = menu->activeAction();
  // Qt puts an item's shortcut behind a tab in its text; the part before the tab is compared, so
  // the shortcut does not matter. No active item gives an empty string, as the rows expect.
  const QString standsOn = active != nullptr ? active->text().section(QLatin1Char('\t'), 0, 0)
                                             : QString();
  // The item's text is taken before the menu closes, and the comparisons wait until after: a
  // failing one returns at once and would leave the popup open for the next row.
  menu->close();
  QCOMPARE(standsOn, firstItem);
  QCOMPARE(target->text(), text);  // opening the menu chose nothing
}

void TestScreenReader::mouseSaysNothingNew() {
  // A click is heard as the focus and the selection it makes, as before.
  form_->edtHex->ReplaceContent(u"0123456789ABCDEF");
  form_.Click(CellPoint(QStringLiteral("lblC2")));
  form_.DoubleClick(CellPoint(QStringLiteral("lblC3")));
  // Shows that the clicks did take effect, so the silence checked below is not that of clicks that
  // missed.
  QCOMPARE(form_->edtHex->selectedText(), QStringLiteral("89ABCDEF"));
  form_->btnCopyHexAll->click();
  form_->btnCopyHexSel->click();
  QCOMPARE(announced_.size(), std::size_t{0});
}

void TestScreenReader::panelSaysWhenItFoldsAndUnfolds() {
  form_->tmrMainTimer(form_->tmrMain);  // the fold at ten seconds
  QTest::keyClick(form_->edtDec, Qt::Key_P, Qt::AltModifier);
  form_->edtHex->setFocus(Qt::MouseFocusReason);
  QTest::keyClick(form_->edtHex, Qt::Key_P, Qt::AltModifier);
  // One announcement for each change: the timer folds, the key in edtDec unfolds, the key in
  // edtHex folds again. The source follows the focus, so the third comes from another field than
  // the first two.
  QCOMPARE(announced_.size(), std::size_t{3});
  QCOMPARE(announced_[0].message, QStringLiteral("contact panel folded"));
  QCOMPARE(announced_[0].source, form_->edtDec);  // where the focus is
  QCOMPARE(announced_[1].message, QStringLiteral("contact panel unfolded"));
  QCOMPARE(announced_[1].source, form_->edtDec);
  QCOMPARE(announced_[2].message, QStringLiteral("contact panel folded"));
  QCOMPARE(announced_[2].source, form_->edtHex);
}

void TestScreenReader::webAddressIsText() {
  QAccessibleInterface* address = InterfaceOf(form_->lblURL);
  QCOMPARE(address->role(), QAccessible::StaticText);
  QCOMPARE(address->text(QAccessible::Name), QStringLiteral("byteloom.example.org"));
  QCOMPARE(address->text(QAccessible::Description), QStringLiteral("Web address"));
  QAccessibleActionInterface* actions = address->actionInterface();
  // Having no actions at all is as good as having some without a press; either way a reader does
  // not offer the address as something to press.
  QVERIFY(actions == nullptr ||
          !actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
}

void TestScreenReader::foldedPanelIsNotShowing() {
  const QList<QWidget*> contents = {form_->pnlMain, form_->lblURL, form_->imgMain,
                                    form_->lblMobile};
  // Checked before folding too, so that an interface which reports itself invisible at all times
  // would fail here.
  for (QWidget* part : contents) QVERIFY(!InterfaceOf(part)->state().invisible);
  form_->tmrMainTimer(form_->tmrMain);
  for (QWidget* part : contents) {
    QVERIFY2(InterfaceOf(part)->state().invisible, qPrintable(part->objectName()));
  }
  form_->btnAbout->click();  // unfolded again
  for (QWidget* part : contents) {
    QVERIFY2(!InterfaceOf(part)->state().invisible, qPrintable(part->objectName()));
  }
}

// "changed" is the widget shown or hidden, "inside" a widget it contains that must be told as
// well, or empty when there is none to check. One fold gives both the first and the second row:
// the panel goes and the button appears.
void TestScreenReader::shownOrHiddenTellsAllInside_data() {
  QTest::addColumn<bool>("unfoldedAgain");
  QTest::addColumn<QString>("changed");
  QTest::addColumn<QString>("inside");
  QTest::addColumn<bool>("shown");
  QTest::newRow("the panel folded") << false << "pnlMain" << "lblURL" << false;
  QTest::newRow("the button shown by the fold") << false << "btnAbout" << "" << true;
  QTest::newRow("the panel unfolded") << true << "pnlMain" << "lblURL" << true;
}

// A reader that read the panel's contents while they showed, or the button
// while it was hidden, hears each of their states anew.
void TestScreenReader::shownOrHiddenTellsAllInside() {
  QFETCH(bool, unfoldedAgain);
  QFETCH(QString, changed);
  QFETCH(QString, inside);
  QFETCH(bool, shown);
  form_->tmrMainTimer(form_->tmrMain);
  if (unfoldedAgain) form_->btnAbout->click();
  QAccessibleInterface* told = InterfaceOf(form_->findChild<QWidget*>(changed));
  const std::vector<byteloom::ShownState> states = byteloom::ShownStatesAfterChange(*told);
  // Each of the two states is checked by itself. Whatever is reported for it must have the value
  // of the row, and both the changed widget and the one inside must be among those reported. For
  // the fold that means "showing" off and "visible" off for pnlMain and for lblURL.
  for (const QString& state : {QStringLiteral("showing"), QStringLiteral("visible")}) {
    QList<QAccessibleInterface*> toldOf;
    for (const auto& each : states) {
      if (each.state != state) continue;
      QVERIFY2(each.on == shown, qPrintable(state + QLatin1Char(' ') +
                                            each.accessible->text(QAccessible::Name)));
      toldOf.append(each.accessible);
    }
    QVERIFY2(toldOf.contains(told), qPrintable(state));
    if (!inside.isEmpty()) {
      QVERIFY2(toldOf.contains(InterfaceOf(form_->findChild<QWidget*>(inside))), qPrintable(state));
    }
  }
}

void TestScreenReader::shownStateIsTheBridgesSignal() {
  QAccessibleInterface* button = InterfaceOf(form_->btnAbout);
  const QDBusMessage message = byteloom::StateChangeSignal(*button, QStringLiteral("visible"), true);
  QCOMPARE(message.type(), QDBusMessage::SignalMessage);
  QCOMPARE(message.interface(), QStringLiteral("org.a11y.atspi.Event.Object"));
  QCOMPARE(message.member(), QStringLiteral("StateChanged"));
  QCOMPARE(message.path(), QStringLiteral("/org/a11y/atspi/accessible/%1")
                               .arg(QAccessible::uniqueId(button)));
  const QVariantList arguments = message.arguments();
  QCOMPARE(arguments.size(), 5);
  QCOMPARE(arguments[0].toString(), QStringLiteral("visible"));
  QCOMPARE(arguments[1].toInt(), 1);
  // As the bridge's own: no second number, the object's path as the data, no properties.
  QCOMPARE(arguments[2].toInt(), 0);
  QCOMPARE(arguments[3].value<QDBusVariant>().variant().value<QDBusObjectPath>().path(),
           message.path());
  QCOMPARE(arguments[4].metaType(), QMetaType::fromType<QVariantMap>());
}

// The class with Q_OBJECT is declared in this .cpp file, so the moc output has to be included
// after it for the meta-object code to be built.
BYTELOOM_GUI_TEST(TestScreenReader)
#include "tst_screen_reader.moc"
