// Which character code each key press types, before any field sees it.
#include <QTest>

#include "gui_test_registry.h"
#include "line_field/typed_key.h"

using byteloom::ClassifyKey;
using byteloom::TypedKey;
using Kind = TypedKey::Kind;

// A Qt Test table stores its cells by meta-type, so the enum is declared as one before addColumn
// and QFETCH use it as a column type.
Q_DECLARE_METATYPE(Kind)

class TestKeyCharacter : public QObject {
  Q_OBJECT

 private slots:
  void classify_data();
  void classify();
};

// A row streams its five values in column order: the key press as ClassifyKey takes it, then the
// kind and codes wanted. Qt Test checks a value's type against its column, hence the int() and
// Qt::KeyboardModifiers() around plain enumerators.
void TestKeyCharacter::classify_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
  QTest::addColumn<QString>("text");
  QTest::addColumn<Kind>("kind");
  QTest::addColumn<QString>("codes");  // the typed codes as UTF-16 for readability

  const Qt::KeyboardModifiers none;
  const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
  // Makes a one-character string from a number, for control codes with no printable form. It holds
  // one UTF-16 unit, so the row beyond 16 bits uses fromUcs4 instead.
  const auto code = [](int c) { return QString(QChar(c)); };

  QTest::newRow("digit") << int(Qt::Key_5) << none << "5" << Kind::Characters << "5";
  QTest::newRow("lower-case letter") << int(Qt::Key_A) << none << "a" << Kind::Characters << "a";
  QTest::newRow("shifted letter") << int(Qt::Key_F) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                  << "F" << Kind::Characters << "F";
  QTest::newRow("Backspace") << int(Qt::Key_Backspace) << none << "\b" << Kind::Characters << code(8);
  // The same key types two codes: 8 alone and 127 with Ctrl. Return below likewise goes from 13 to
  // 10.
  QTest::newRow("Ctrl+Backspace") << int(Qt::Key_Backspace) << ctrl << "" << Kind::Characters << code(127);
  QTest::newRow("Return") << int(Qt::Key_Return) << none << "\r" << Kind::Characters << code(13);
  QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                << "\r" << Kind::Characters << code(13);
  QTest::newRow("Ctrl+Return") << int(Qt::Key_Return) << ctrl << "" << Kind::Characters << code(10);
  QTest::newRow("Escape") << int(Qt::Key_Escape) << none << "\x1b" << Kind::Characters << code(27);
  // Qt Test sends the plain letter as text, X11 the control code: both give the code.
  QTest::newRow("Ctrl+V as Qt Test sends it") << int(Qt::Key_V) << ctrl << "v" << Kind::Characters << code(22);
  // Ctrl keeps the low five bits of the letter's code: V is 0x56, which leaves 0x16, or 22, its
  // place in the alphabet. Shift makes no difference, so Ctrl+Shift+C still gives 3.
  QTest::newRow("Ctrl+V as X11 sends it") << int(Qt::Key_V) << ctrl << code(22) << Kind::Characters << code(22);
  QTest::newRow("Ctrl+Shift+C") << int(Qt::Key_C) << (ctrl | Qt::ShiftModifier) << "C" << Kind::Characters << code(3);
  QTest::newRow("Ctrl+H") << int(Qt::Key_H) << ctrl << "h" << Kind::Characters << code(8);
  // The bracket and backslash keys follow Z in ASCII, 0x5B to 0x5D, so the same five bits give 27,
  // 28 and 29. Ctrl+[ therefore types what Escape does.
  QTest::newRow("Ctrl+[") << int(Qt::Key_BracketLeft) << ctrl << "" << Kind::Characters << code(27);
  QTest::newRow("Ctrl+\\") << int(Qt::Key_Backslash) << ctrl << "" << Kind::Characters << code(28);
  QTest::newRow("Ctrl+]") << int(Qt::Key_BracketRight) << ctrl << "" << Kind::Characters << code(29);
  // The press brings the text "1" and still types nothing, as does Alt with a letter: text alone
  // does not make a press a character.
  QTest::newRow("Ctrl+digit") << int(Qt::Key_1) << ctrl << "1" << Kind::Nothing << "";
  QTest::newRow("Alt+letter") << int(Qt::Key_A) << Qt::KeyboardModifiers(Qt::AltModifier) << "a"
                              << Kind::Nothing << "";
  QTest::newRow("Alt+Backspace") << int(Qt::Key_Backspace) << Qt::KeyboardModifiers(Qt::AltModifier)
                                 << "" << Kind::Nothing << "";
  // The text holds 127, the code that Ctrl+Backspace types, yet the key decides here and the press
  // counts as editing.
  QTest::newRow("Delete with X11's text") << int(Qt::Key_Delete) << none << code(127) << Kind::EditingKey << "";
  QTest::newRow("Shift+Insert") << int(Qt::Key_Insert) << Qt::KeyboardModifiers(Qt::ShiftModifier) << ""
                                << Kind::EditingKey << "";
  QTest::newRow("Left") << int(Qt::Key_Left) << none << "" << Kind::EditingKey << "";
  QTest::newRow("Ctrl+End") << int(Qt::Key_End) << ctrl << "" << Kind::EditingKey << "";
  QTest::newRow("F5") << int(Qt::Key_F5) << none << "" << Kind::EditingKey << "";
  QTest::newRow("Shift alone") << int(Qt::Key_Shift) << Qt::KeyboardModifiers(Qt::ShiftModifier) << ""
                               << Kind::Nothing << "";
  // With an unknown key only the text can tell what was typed.
  QTest::newRow("Latin-1 letter") << int(Qt::Key_unknown) << none << code(0xE9) << Kind::Characters << code(0xE9);
  QTest::newRow("character beyond 16 bits") << int(Qt::Key_unknown) << none << QString::fromUcs4(U"\U0001F600")
                                            << Kind::Characters << QString::fromUcs4(U"\U0001F600");
  // One press can carry several characters, and each becomes a code of its own, here '1' and '2'.
  QTest::newRow("composed text") << int(Qt::Key_unknown) << none << "12" << Kind::Characters << "12";
}

void TestKeyCharacter::classify() {
  QFETCH(int, key);
  QFETCH(Qt::KeyboardModifiers, modifiers);
  QFETCH(QString, text);
  QFETCH(Kind, kind);
  QFETCH(QString, codes);

  const TypedKey typed = ClassifyKey(key, modifiers, text);
  QCOMPARE(typed.kind, kind);
  // Converting to UTF-32 joins a surrogate pair: U+1F600 is two units in the row but one code in
  // the expected result.
  const QList<uint> expected = codes.toUcs4();
  QCOMPARE(typed.codes, std::u32string(expected.begin(), expected.end()));
}

// The .moc line has to come after the class, because moc's output for a Q_OBJECT class declared in
// a .cpp file needs its full definition.
BYTELOOM_GUI_TEST(TestKeyCharacter)
#include "tst_key_character.moc"
