// Typing into the three fields through real key events: which characters pass,
// the direction indicator, the length limits, and the commit on Enter.
#include <QTestEventList>

#include "form_fixture.h"

using byteloom::LineField;
using byteloom::testing::FormFixture;
using byteloom::testing::SetClipboardText;

namespace {

// Drives the form's decimal, hex and little-endian hex fields with simulated key events, then
// compares their texts, the direction indicator and CurrentValue with the expected results. A data
// function lists the rows, and the test it belongs to finds the row's field by object name, puts
// in a starting text, sends the keys and compares. Two ways in behave differently: typed
// characters pass a filter for their field, while ReplaceContent and Shift+Insert skip that filter
// and leave the indicator alone. The helpers at the top build key sequences short enough to stand
// inside one data row. The form is opened anew before each row.
QTestEventList Keys(const QString& text) {
  QTestEventList events;
  events.addKeyClicks(text);
  return events;
}

// Takes the list by value, so calls chain without changing a caller's list: QTestEventList() +
// Qt::Key_Home + Qt::Key_Delete gives the two clicks in that order.
QTestEventList operator+(QTestEventList events, Qt::Key key) {
  events.addKeyClick(key);
  return events;
}

// A QTestEventList deletes its events when it goes away, so the events of `more` are cloned;
// sharing the pointers would delete them twice.
QTestEventList operator+(QTestEventList events, const QTestEventList& more) {
  for (QTestEvent* event : more) events.append(event->clone());
  return events;
}

QTestEventList Chord(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTestEventList events;
  events.addKeyClick(key, modifiers);
  return events;
}

}  // namespace

class TestTyping : public QObject {
  Q_OBJECT

 private slots:
  void init() { QVERIFY(form_.Open()); }
  void cleanup() { form_.Close(); }

  void keyRules_data();
  void keyRules();
  void codesBeyondAscii_data();
  void codesBeyondAscii();
  void fullFieldRefusesButSetsIndicator_data();
  void fullFieldRefusesButSetsIndicator();
  void commit_data();
  void commit();
  void commitSelectsWholeTextSoNextDigitStartsOver();
  void mostNegativeValueCommitsAgainFromItsTwentyCharacters();
  void enterLeavesIndicatorAlone();
  void inputMethodTextGoesThroughKeyRule();

 private:
  FormFixture form_;
};

// In the indicator column, "6" follows an accepted key in the decimal field and "5" one in either
// hex field; an empty string means that nothing set it.
void TestTyping::keyRules_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("startText");   // written by the program, before typing
  QTest::addColumn<QString>("clipboard");
  QTest::addColumn<QTestEventList>("keys");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("indicator");

  QTest::newRow("digits into decimal") << "edtDec" << "" << "" << Keys("123") << "123" << "6";
  QTest::newRow("letters dropped in decimal") << "edtDec" << "" << "" << Keys("1aB2f") << "12" << "6";
  // A refused character must leave the indicator empty too, unlike a digit refused only because
  // the field is full.
  QTest::newRow("signs and space dropped in decimal") << "edtDec" << "" << "" << Keys("-+ $") << "" << "";
  QTest::newRow("hex digits keep their case") << "edtHex" << "" << "" << Keys("aF09") << "aF09" << "5";
  QTest::newRow("non-hex letters dropped") << "edtHex" << "" << "" << Keys("GxZg") << "" << "";
  QTest::newRow("punctuation dropped in little-endian") << "edtHexLittleEndian" << "" << ""
                                                        << Keys("$ -+.,") << "" << "";
  QTest::newRow("little-endian takes hex") << "edtHexLittleEndian" << "" << "" << Keys("c0De") << "c0De" << "5";
  QTest::newRow("Escape dropped") << "edtDec" << "12" << "" << (QTestEventList() + Qt::Key_Escape) << "12" << "";
  QTest::newRow("Backspace in decimal") << "edtDec" << "" << "" << (Keys("12") + Qt::Key_Backspace) << "1" << "6";
  // The key sets the indicator even though there is nothing to delete, so it does not depend on
  // the text changing.
  QTest::newRow("Backspace on empty hex sets indicator") << "edtHex" << "" << ""
                                                         << (QTestEventList() + Qt::Key_Backspace) << "" << "5";
  QTest::newRow("Ctrl+H deletes like Backspace") << "edtHex" << "" << "" << (Keys("ab") + Chord(Qt::Key_H, Qt::ControlModifier))
                                                 << "a" << "5";
  // The clipboard holds 42 so that a paste, if one happened, would show in the text.
  QTest::newRow("Ctrl+V pastes nothing") << "edtDec" << "" << "42" << Chord(Qt::Key_V, Qt::ControlModifier) << "" << "";
  QTest::newRow("Ctrl+Z, Ctrl+X, Ctrl+C do nothing")
      << "edtHex" << "ABCD" << "" << [] {
           QTestEventList events;
           // Ctrl+A goes first: if it selected the text, the Ctrl+X after it would have something
           // to cut and ABCD would not survive.
           events.addKeyClick(Qt::Key_A, Qt::ControlModifier);
           events.addKeyClick(Qt::Key_X, Qt::ControlModifier);
           events.addKeyClick(Qt::Key_Z, Qt::ControlModifier);
           return events;
         }() << "ABCD" << "";
  QTest::newRow("Ctrl+Backspace does nothing") << "edtDec" << "12" << "" << Chord(Qt::Key_Backspace, Qt::ControlModifier)
                                               << "12" << "";
  QTest::newRow("Alt+digit does nothing") << "edtDec" << "" << "" << Chord(Qt::Key_1, Qt::AltModifier) << "" << "";
  // keyRules() leaves the cursor at the end, where Delete has nothing to remove; Home brings it
  // before the 1.
  QTest::newRow("Delete leaves the indicator") << "edtDec" << "12" << "" << (QTestEventList() + Qt::Key_Home + Qt::Key_Delete)
                                               << "2" << "";
  // Of the 24 characters on the clipboard the first 20 go in: a paste that is too long is cut, not
  // refused.
  QTest::newRow("Shift+Insert pastes up to the limit")
      << "edtDec" << "" << "123456789012345678901234" << Chord(Qt::Key_Insert, Qt::ShiftModifier)
      << "12345678901234567890" << "";
  QTest::newRow("Shift+Insert pastes any character") << "edtHex" << "" << "-5 x" << Chord(Qt::Key_Insert, Qt::ShiftModifier)
                                                     << "-5 x" << "";
  // 21 digits are typed and the last is dropped. The indicator reads "6" either way, since the
  // earlier digits set it.
  QTest::newRow("typing stops at 20 decimal characters") << "edtDec" << "" << ""
                                                         << Keys("123456789012345678901")
                                                         << "12345678901234567890" << "6";
  QTest::newRow("typing stops at 16 hex digits") << "edtHexLittleEndian" << "" << "" << Keys("0123456789abcdefA")
                                                 << "0123456789abcdef" << "5";
}

void TestTyping::keyRules() {
  QFETCH(QString, field);
  QFETCH(QString, startText);
  QFETCH(QString, clipboard);
  QFETCH(QTestEventList, keys);
  QFETCH(QString, text);
  QFETCH(QString, indicator);

  LineField* target = form_.Field(field);
  target->ReplaceContent(startText.toStdU16String());
  SetClipboardText(clipboard);
  target->setFocus(Qt::MouseFocusReason);
  target->setCursorPosition(target->text().size());
  keys.simulate(target);

  QCOMPARE(target->text(), text);
  QCOMPARE(form_->lblDirIcon->Caption(), indicator);
  QCOMPARE(CurrentValue, 0);  // only Enter converts
}

void TestTyping::codesBeyondAscii_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<int>("code");
  for (const char* name : {"edtDec", "edtHex"}) {
    // U+FF10 is the fullwidth zero, a decimal digit to Unicode, so a filter that asked for any
    // Unicode digit instead of 0 to 9 would fail here.
    for (const int code : {0x80, 0xB2, 0xE9, 0xFF, 0x4E2D, 0xFF10}) {
      QTest::addRow("%s U+%04X", name, code) << name << code;
    }
  }
}

void TestTyping::codesBeyondAscii() {
  QFETCH(QString, field);
  QFETCH(int, code);
  LineField* target = form_.Field(field);
  target->setFocus();
  QTest::sendKeyEvent(QTest::Press, target, Qt::Key_unknown, QString(QChar(code)), Qt::NoModifier);
  QTest::sendKeyEvent(QTest::Release, target, Qt::Key_unknown, QString(QChar(code)), Qt::NoModifier);
  QCOMPARE(target->text(), QString());
  QCOMPARE(form_->lblDirIcon->Caption(), QString());
}

void TestTyping::fullFieldRefusesButSetsIndicator_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("full");
  QTest::addColumn<QString>("indicator");
  QTest::addColumn<QString>("firstReplaced");  // after typing "7" over the first character
  QTest::newRow("hex") << "edtHex" << "FFFFFFFFFFFFFFFF" << "5" << "7FFFFFFFFFFFFFFF";
  QTest::newRow("little-endian") << "edtHexLittleEndian" << "0123456789abcdef" << "5" << "7123456789abcdef";
  QTest::newRow("decimal") << "edtDec" << "12345678901234567890" << "6" << "72345678901234567890";
  // The longest text the program writes there fills the field exactly.
  QTest::newRow("decimal most negative") << "edtDec" << "-9223372036854775808" << "6"
                                         << "79223372036854775808";
}

void TestTyping::fullFieldRefusesButSetsIndicator() {
  QFETCH(QString, field);
  QFETCH(QString, full);
  QFETCH(QString, indicator);
  QFETCH(QString, firstReplaced);
  LineField* target = form_.Field(field);
  target->ReplaceContent(full.toStdU16String());  // the program's write, no indicator
  target->setFocus(Qt::MouseFocusReason);
  target->setCursorPosition(3);
  QCOMPARE(form_->lblDirIcon->Caption(), QString());

  QTest::keyClick(target, Qt::Key_1);
  QCOMPARE(target->text(), full);
  QCOMPARE(form_->lblDirIcon->Caption(), indicator);

  // A selected character is replaced, as long as the result keeps to the limit.
  target->setSelection(0, 1);
  QTest::keyClick(target, Qt::Key_7);
  QCOMPARE(target->text(), firstReplaced);
}

// Text the key filter would refuse, such as a minus or a dollar sign, goes in the pasted column;
// the rest is typed. The field that commits keeps its own text, and a hex field also fills it up
// to 16 digits: the big-endian one with zeros on the left, the little-endian one on the right.
void TestTyping::commit_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("pasted");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("dec");
  QTest::addColumn<QString>("hex");
  QTest::addColumn<QString>("littleEndian");
  QTest::addColumn<qint64>("value");

  const QString zeros(16, QLatin1Char('0'));
  QTest::newRow("decimal 255") << "edtDec" << "" << "255" << "255" << "00000000000000FF" << "FF00000000000000" << qint64(255);
  QTest::newRow("decimal keeps leading zeros") << "edtDec" << "" << "00255" << "00255" << "00000000000000FF"
                                               << "FF00000000000000" << qint64(255);
  // An empty decimal field stays empty while the other two show zeros; an empty hex field is
  // itself filled with zeros.
  QTest::newRow("empty decimal") << "edtDec" << "" << "" << "" << zeros << zeros << qint64(0);
  QTest::newRow("largest decimal") << "edtDec" << "" << "9223372036854775807" << "9223372036854775807"
                                   << "7FFFFFFFFFFFFFFF" << "FFFFFFFFFFFFFF7F" << std::numeric_limits<qint64>::max();
  // One past the largest signed 64-bit value: it converts to 0 rather than wrapping, and the typed
  // text stays.
  QTest::newRow("decimal out of range") << "edtDec" << "" << "9223372036854775808" << "9223372036854775808" << zeros
                                        << zeros << qint64(0);
  QTest::newRow("pasted negative decimal") << "edtDec" << "-5" << "" << "-5" << "FFFFFFFFFFFFFFFB" << "FBFFFFFFFFFFFFFF"
                                           << qint64(-5);
  QTest::newRow("pasted hex into decimal") << "edtDec" << "$FF" << "" << "$FF" << "00000000000000FF" << "FF00000000000000"
                                           << qint64(255);
  QTest::newRow("pasted CJK into decimal") << "edtDec" << "１２" << "" << "１２" << zeros << zeros << qint64(0);
  // Only the committing field keeps the typed case; the digits written to the other hex field are
  // upper case.
  QTest::newRow("hex ff keeps lower case") << "edtHex" << "" << "ff" << "255" << "00000000000000ff" << "FF00000000000000"
                                           << qint64(255);
  QTest::newRow("hex F") << "edtHex" << "" << "F" << "15" << "000000000000000F" << "0F00000000000000" << qint64(15);
  QTest::newRow("hex ABC") << "edtHex" << "" << "ABC" << "2748" << "0000000000000ABC" << "BC0A000000000000" << qint64(2748);
  QTest::newRow("empty hex") << "edtHex" << "" << "" << "0" << zeros << zeros << qint64(0);
  QTest::newRow("hex all ones") << "edtHex" << "" << "FFFFFFFFFFFFFFFF" << "-1" << "FFFFFFFFFFFFFFFF"
                                << "FFFFFFFFFFFFFFFF" << qint64(-1);
  QTest::newRow("hex most negative") << "edtHex" << "" << "8000000000000000" << "-9223372036854775808"
                                     << "8000000000000000" << "0000000000000080" << std::numeric_limits<qint64>::min();
  // Padding works on any text, so two characters get 14 zeros in front. The result is not a hex
  // number and converts to 0.
  QTest::newRow("pasted minus into hex") << "edtHex" << "-5" << "" << "0" << "00000000000000-5" << zeros << qint64(0);
  QTest::newRow("little-endian ff") << "edtHexLittleEndian" << "" << "ff" << "255" << "00000000000000FF"
                                    << "ff00000000000000" << qint64(255);
  // Zeros are added on the right, so a lone F becomes the first byte F0, 15 * 16 = 240, where the
  // big-endian field reads F as 15.
  QTest::newRow("little-endian F is 240") << "edtHexLittleEndian" << "" << "F" << "240" << "00000000000000F0"
                                          << "F000000000000000" << qint64(240);
  QTest::newRow("empty little-endian") << "edtHexLittleEndian" << "" << "" << "0" << zeros << zeros << qint64(0);
  // Bytes are reversed as pairs of digits: EF CD AB 89 67 45 23 01 reads as 0123456789ABCDEF.
  QTest::newRow("little-endian byte order") << "edtHexLittleEndian" << "" << "EFCDAB8967452301" << "81985529216486895"
                                            << "0123456789ABCDEF" << "EFCDAB8967452301" << qint64(81985529216486895);
}

void TestTyping::commit() {
  QFETCH(QString, field);
  QFETCH(QString, pasted);
  QFETCH(QString, typed);
  QFETCH(QString, dec);
  QFETCH(QString, hex);
  QFETCH(QString, littleEndian);
  QFETCH(qint64, value);

  LineField* target = form_.Field(field);
  target->setFocus();
  SetClipboardText(pasted);
  if (!pasted.isEmpty()) QTest::keyClick(target, Qt::Key_Insert, Qt::ShiftModifier);
  QTest::keyClicks(target, typed);
  QTest::keyClick(target, Qt::Key_Return);

  QCOMPARE(CurrentValue, value);
  QCOMPARE(form_->edtDec->text(), dec);
  QCOMPARE(form_->edtHex->text(), hex);
  QCOMPARE(form_->edtHexLittleEndian->text(), littleEndian);
  QCOMPARE(target->selectedText(), target->text());
  QCOMPARE(QApplication::focusWidget(), target);

  // A second Enter commits the same value and changes no text.
  QTest::keyClick(target, Qt::Key_Enter, Qt::KeypadModifier);
  QCOMPARE(CurrentValue, value);
  QCOMPARE(form_->edtDec->text(), dec);
  QCOMPARE(form_->edtHex->text(), hex);
  QCOMPARE(form_->edtHexLittleEndian->text(), littleEndian);
}

// After the commit the field holds 16 digits, 00000000000000ff, and is full. The next digit gets
// in only because the whole text is selected and it replaces that.
void TestTyping::commitSelectsWholeTextSoNextDigitStartsOver() {
  form_->edtHex->setFocus();
  QTest::keyClicks(form_->edtHex, QStringLiteral("ff"));
  QTest::keyClick(form_->edtHex, Qt::Key_Return);
  QTest::keyClicks(form_->edtHex, QStringLiteral("1"));
  QCOMPARE(form_->edtHex->text(), QStringLiteral("1"));
  QCOMPARE(CurrentValue, 255);  // typing alone converts nothing
  QCOMPARE(form_->edtDec->text(), QStringLiteral("255"));
}

void TestTyping::mostNegativeValueCommitsAgainFromItsTwentyCharacters() {
  form_->edtHex->setFocus();
  QTest::keyClicks(form_->edtHex, QStringLiteral("8000000000000000"));
  QTest::keyClick(form_->edtHex, Qt::Key_Return);
  QCOMPARE(form_->edtDec->text(), QStringLiteral("-9223372036854775808"));  // 20 characters, beyond 19

  // Emptied so that the hex texts checked below can come only from the decimal commit;
  // CurrentValue already holds this number from the first one.
  form_->edtHex->ReplaceContent(u"");
  form_->edtHexLittleEndian->ReplaceContent(u"");
  form_->edtDec->setFocus();
  QTest::keyClick(form_->edtDec, Qt::Key_Return);
  QCOMPARE(CurrentValue, std::numeric_limits<qint64>::min());
  QCOMPARE(form_->edtHex->text(), QStringLiteral("8000000000000000"));
  QCOMPARE(form_->edtHexLittleEndian->text(), QStringLiteral("0000000000000080"));
}

// Typing 42 sets "6", then Enter commits the empty hex field. The zeros show that the commit ran,
// and an indicator set by Enter would read "5".
void TestTyping::enterLeavesIndicatorAlone() {
  form_->edtDec->setFocus();
  QTest::keyClicks(form_->edtDec, QStringLiteral("42"));
  form_->edtHex->setFocus();
  QTest::keyClick(form_->edtHex, Qt::Key_Return);
  QCOMPARE(form_->lblDirIcon->Caption(), QStringLiteral("6"));
  QCOMPARE(form_->edtHex->text(), QString(16, QLatin1Char('0')));
}

// An input method delivers several characters in one event. They are filtered one by one, so g and
// 中 drop out and 1, 2 and F stay, instead of the whole string being refused.
void TestTyping::inputMethodTextGoesThroughKeyRule() {
  form_->edtHex->setFocus();
  QInputMethodEvent event;
  event.setCommitString(QStringLiteral("1g2中F"));
  QCoreApplication::sendEvent(form_->edtHex, &event);
  QCOMPARE(form_->edtHex->text(), QStringLiteral("12F"));
  QCOMPARE(form_->lblDirIcon->Caption(), QStringLiteral("5"));
}

BYTELOOM_GUI_TEST(TestTyping)
#include "tst_typing.moc"
