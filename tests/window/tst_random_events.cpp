// Thousands of random events on the real window from a fixed seed: typed
// characters of every code, Qt keys and Ctrl combinations, pastes through the
// clipboard and straight into the fields, clicks and double clicks on the
// cells, fields and buttons. After every event the program still runs, no
// text the user typed or pasted is longer than its field allows, and the
// handlers did what the event asks; after every Enter the other two fields
// show the forms of CurrentValue and the committed text commits to it again.
//
// BYTELOOM_RANDOM_SEED and BYTELOOM_RANDOM_EVENTS change the seed and the
// number of events, to reproduce a failure or to search longer.
#include <QMessageBox>
#include <QTimer>
#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "conversion.h"
#include "form_fixture.h"

using byteloom::FieldRole;
using byteloom::LineField;
using byteloom::testing::clipboardText;
using byteloom::testing::componentNamed;
using byteloom::testing::FormFixture;
using byteloom::testing::setClipboardText;

namespace {

constexpr std::uint64_t kDefaultSeed = 20260615;
constexpr int kDefaultEvents = 5000;
constexpr std::array kRoles{FieldRole::Decimal, FieldRole::HexBigEndian, FieldRole::HexLittleEndian};

long long EnvironmentNumber(const char* name, long long fallback) {
  bool ok = false;
  const long long value = qEnvironmentVariable(name).toLongLong(&ok);
  return ok ? value : fallback;
}

std::size_t Index(FieldRole role) { return static_cast<std::size_t>(role); }
int FieldLimit(FieldRole role) { return role == FieldRole::Decimal ? 19 : 16; }
// What the program itself may write: the decimal form of a value takes up to 20 characters.
int ProgramLength(FieldRole role) { return role == FieldRole::Decimal ? 20 : 16; }
QString Caption(FieldRole role) { return role == FieldRole::Decimal ? "6" : "5"; }

bool LetThrough(FieldRole role, char32_t code) {
  if (code >= '0' && code <= '9') return true;
  if (role == FieldRole::Decimal) return false;
  return (code >= 'A' && code <= 'F') || (code >= 'a' && code <= 'f');
}

QString Ascii(const std::string& text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// A field's text as the parse reads it: anything beyond ASCII can never be part of a number.
std::string Narrowed(const QString& text) {
  std::string out;
  for (const QChar c : text) out += c.unicode() < 0x80 ? static_cast<char>(c.unicode()) : '?';
  return out;
}

QString Widened(FieldRole role, const QString& text) {
  if (role == FieldRole::Decimal || text.size() >= 16) return text;
  const QString zeros(16 - text.size(), QLatin1Char('0'));
  return role == FieldRole::HexBigEndian ? zeros + text : text + zeros;
}

// The value Enter gives for a field's text, once a hexadecimal text has been widened.
std::int64_t CommittedValue(FieldRole role, const QString& widened) {
  if (role == FieldRole::Decimal) return byteloom::ParseInteger64(Narrowed(widened), 0);
  const std::int64_t parsed = byteloom::ParseInteger64("$" + Narrowed(widened), 0);
  return role == FieldRole::HexBigEndian ? parsed : byteloom::ReverseByteOrder(parsed);
}

QString ShownForm(FieldRole role, std::int64_t value) {
  switch (role) {
    case FieldRole::Decimal:
      return Ascii(byteloom::FormatDecimal64(value));
    case FieldRole::HexBigEndian:
      return Ascii(byteloom::FormatHex64(value, 16));
    case FieldRole::HexLittleEndian:
      break;
  }
  return Ascii(byteloom::FormatHex64(byteloom::ReverseByteOrder(value), 16));
}

QString Escaped(const QString& text, int limit = 60) {
  QString out = "\"";
  for (const char32_t code : text.left(limit).toUcs4()) {
    if (code >= 0x20 && code < 0x7F && code != '"' && code != '\\') {
      out += QChar(static_cast<char16_t>(code));
    } else {
      out += QStringLiteral("\\u%1").arg(static_cast<uint>(code), 4, 16, QLatin1Char('0'));
    }
  }
  if (text.size() > limit) out += QStringLiteral("...(%1 units)").arg(text.size());
  return out + "\"";
}

struct Selection {
  int start, end;
  bool operator==(const Selection&) const = default;
};

Selection SelectionOf(const LineField& field) {
  if (!field.hasSelectedText()) return {field.cursorPosition(), field.cursorPosition()};
  return {field.selectionStart(), field.selectionEnd()};
}

// The positions from `start` over `length` characters, held to the text's end.
Selection Clamped(const LineField& field, int start, int length) {
  const int size = static_cast<int>(field.text().size());
  return {std::min(start, size), std::min(start + length, size)};
}

struct Event {
  enum class Kind {
    TypeCharacter,   // a key press that carries one character, no key of its own
    KeyChord,        // a Qt key with modifiers, its text as Qt Test makes it
    ClipboardPaste,  // clipboard set, then Shift+Insert
    DirectPaste,     // LineField::pasteText on any field
    CellClick,
    CellDoubleClick,
    FieldClick,
    CopyButton,
    PanelButton,
    ClickAnywhere,
  };
  Kind kind;
  char32_t code = 0;
  Qt::Key key = Qt::Key_unknown;
  Qt::KeyboardModifiers modifiers = {};
  QString text = {};
  int target = 0;  // cell 1-8, field role, copy button 0-3
  QPoint at = {};

  QString describe() const;
};

const char* FieldName(int role) {
  static constexpr std::array kNames{"edtDec", "edtHex", "edtHexLittleEndian"};
  return kNames[static_cast<std::size_t>(role)];
}

const char* CopyButtonName(int index) {
  static constexpr std::array kNames{"btnCopyHexAll", "btnCopyHexSel", "btnCopyHexLEAll", "btnCopyHexLESel"};
  return kNames[static_cast<std::size_t>(index)];
}

QString Event::describe() const {
  const QString point = QStringLiteral("at (%1, %2)").arg(at.x()).arg(at.y());
  switch (kind) {
    case Kind::TypeCharacter:
      return QStringLiteral("type U+%1").arg(static_cast<uint>(code), 4, 16, QLatin1Char('0'));
    case Kind::KeyChord:
      return QStringLiteral("key %1 with modifiers 0x%2")
          .arg(QKeySequence(key).toString())
          .arg(static_cast<uint>(modifiers.toInt()), 0, 16);
    case Kind::ClipboardPaste:
      return "Shift+Insert with clipboard " + Escaped(text);
    case Kind::DirectPaste:
      return QStringLiteral("pasteText into %1: ").arg(FieldName(target)) + Escaped(text);
    case Kind::CellClick:
      return QStringLiteral("click lblC%1 ").arg(target) + point;
    case Kind::CellDoubleClick:
      return QStringLiteral("double click lblC%1 ").arg(target) + point;
    case Kind::FieldClick:
      return QStringLiteral("click %1 ").arg(FieldName(target)) + point;
    case Kind::CopyButton:
      return QStringLiteral("click %1").arg(CopyButtonName(target));
    case Kind::PanelButton:
      return "click btnAbout";
    case Kind::ClickAnywhere:
      return "click " + point;
  }
  return {};
}

// Draws the events. Typing leans towards digits, hexadecimal letters and Enter
// so that fields fill up and commits happen often.
class EventMaker {
 public:
  explicit EventMaker(std::uint64_t seed) : random_(seed) {}

  Event next(const QSize& window) {
    const int roll = below(100);
    if (roll < 40) return typed();
    if (roll < 62) return chord();
    if (roll < 68) return {.kind = Event::Kind::ClipboardPaste, .text = pasteText()};
    if (roll < 74) return {.kind = Event::Kind::DirectPaste, .text = pasteText(), .target = below(3)};
    if (roll < 82) return cell(Event::Kind::CellClick);
    if (roll < 86) return cell(Event::Kind::CellDoubleClick);
    if (roll < 91) return fieldClick();
    if (roll < 96) return {.kind = Event::Kind::CopyButton, .target = below(4)};
    if (roll < 98) return {.kind = Event::Kind::PanelButton};
    return {.kind = Event::Kind::ClickAnywhere, .at = {below(window.width()), below(window.height())}};
  }

 private:
  int below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random_); }
  bool chance(int percent) { return below(100) < percent; }
  template <typename T, std::size_t N>
  const T& pick(const std::array<T, N>& items) {
    return items[static_cast<std::size_t>(below(static_cast<int>(N)))];
  }

  Event typed() {
    static constexpr std::u32string_view kHexLetters = U"ABCDEFabcdef";
    static constexpr std::array<char32_t, 12> kBeyondLatin1{
        0x100, 0x131, 0x660, 0x2070, 0x4E00, 0x4E2D, 0x5B57, 0xFF10, 0xFF19, 0xFFFD, 0x1F600, 0x10FFFF};
    const int roll = below(100);
    char32_t code;
    if (roll < 30) {
      code = U'0' + static_cast<char32_t>(below(10));
    } else if (roll < 40) {
      code = kHexLetters[static_cast<std::size_t>(below(12))];
    } else if (roll < 45) {
      code = 8;
    } else if (roll < 51) {
      code = 13;
    } else if (roll < 88) {
      code = static_cast<char32_t>(below(256));  // control codes and Latin-1 included
    } else if (roll < 94) {
      code = pick(kBeyondLatin1);
    } else {
      code = static_cast<char32_t>(0x100 + below(0xD800 - 0x100));
    }
    return {.kind = Event::Kind::TypeCharacter, .code = code, .text = QString::fromUcs4(&code, 1)};
  }

  Event chord() {
    struct Chord {
      Qt::Key key;
      Qt::KeyboardModifiers modifiers;
    };
    static const std::array<Chord, 29> kPlainKeys{{
        {Qt::Key_Backspace, {}},
        {Qt::Key_Delete, {}},
        {Qt::Key_Left, {}},
        {Qt::Key_Right, {}},
        {Qt::Key_Up, {}},
        {Qt::Key_Down, {}},
        {Qt::Key_Home, {}},
        {Qt::Key_End, {}},
        {Qt::Key_PageUp, {}},
        {Qt::Key_Tab, {}},
        {Qt::Key_Backtab, {}},
        {Qt::Key_Tab, Qt::ShiftModifier},
        {Qt::Key_Return, {}},
        {Qt::Key_Enter, {}},
        {Qt::Key_Return, Qt::ShiftModifier},
        {Qt::Key_Escape, {}},
        {Qt::Key_Insert, {}},
        {Qt::Key_Insert, Qt::ControlModifier},
        {Qt::Key_Delete, Qt::ShiftModifier},
        {Qt::Key_Delete, Qt::ControlModifier},
        {Qt::Key_Left, Qt::ShiftModifier},
        {Qt::Key_Home, Qt::ShiftModifier},
        {Qt::Key_End, Qt::ShiftModifier},
        {Qt::Key_Right, Qt::ControlModifier},
        {Qt::Key_F2, {}},
        {Qt::Key_F18, {}},
        {Qt::Key_Backspace, Qt::ControlModifier},
        {Qt::Key_Return, Qt::ControlModifier},
        {Qt::Key_5, Qt::AltModifier},
    }};
    static const std::array<Qt::Key, 6> kControlExtras{
        Qt::Key_BracketLeft, Qt::Key_Backslash, Qt::Key_BracketRight, Qt::Key_Tab, Qt::Key_1, Qt::Key_Space};
    if (chance(55)) {
      const Chord& chord = pick(kPlainKeys);
      return {.kind = Event::Kind::KeyChord, .key = chord.key, .modifiers = chord.modifiers};
    }
    // Ctrl with every letter, among them C, V, X and Z (copy, paste, cut, undo) and M (Enter).
    const Qt::Key key = chance(80) ? static_cast<Qt::Key>(Qt::Key_A + below(26)) : pick(kControlExtras);
    Qt::KeyboardModifiers modifiers = Qt::ControlModifier;
    if (chance(20)) modifiers |= Qt::ShiftModifier;
    return {.kind = Event::Kind::KeyChord, .key = key, .modifiers = modifiers};
  }

  QString pasteText() {
    static const std::array<QString, 14> kPieces{"0123456789",
                                                 "ABCDEFabcdef",
                                                 " ",
                                                 "+",
                                                 "-",
                                                 "$",
                                                 "x0X",
                                                 QString(QChar(0)),
                                                 "\t\r\n",
                                                 QStringLiteral("中文字节一二三"),
                                                 QStringLiteral("０１２３"),
                                                 QStringLiteral("é²½ÿ\u0080"),
                                                 QStringLiteral("\U0001F600"),
                                                 "Gz.,"};
    if (chance(20)) {  // a number that parses, in some form
      const auto value = static_cast<std::int64_t>(random_());
      switch (below(4)) {
        case 0:
          return Ascii(byteloom::FormatDecimal64(value));
        case 1:
          return Ascii(byteloom::FormatHex64(value, below(20))).toLower();
        case 2:
          return "-" + Ascii(byteloom::FormatDecimal64(value / 1000));
        default:
          return "$" + Ascii(byteloom::FormatHex64(value, 0));
      }
    }
    const int roll = below(100);
    const int length = roll < 75 ? below(24) : roll < 95 ? 24 + below(60) : 200 + below(4000);
    QString text;
    while (text.size() < length) {
      const QString& piece = pick(kPieces);
      text += chance(50) ? piece : piece.mid(below(static_cast<int>(piece.size())), 1);
    }
    return text.left(length);
  }

  Event cell(Event::Kind kind) {
    const int cell = 1 + below(8);
    const auto& rect = componentNamed("lblC" + std::to_string(cell)).rect;
    // Only two strips of a cell show: 8 px above its field and 20 px below it.
    const int y = chance(50) ? rect.top + below(8) : rect.top + 29 + below(20);
    return {.kind = kind, .target = cell, .at = {rect.left + below(rect.width), y}};
  }

  Event fieldClick() {
    const int role = below(3);
    const auto& rect = componentNamed(FieldName(role)).rect;
    return {.kind = Event::Kind::FieldClick,
            .target = role,
            .at = {rect.left + below(rect.width), rect.top + below(rect.height)}};
  }

  std::mt19937_64 random_;
};

// Everything an event may change, taken before it.
struct Snapshot {
  std::array<QString, 3> texts = {};
  std::array<Selection, 3> selections = {};
  QString indicator = {};
  std::int64_t value = 0;
  std::optional<FieldRole> focus = {};
  QString clipboard = {};
};

}  // namespace

class TestRandomEvents : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void fieldsStayConsistentUnderRandomEvents();

 private:
  LineField* field(FieldRole role) const;
  std::optional<FieldRole> focusedRole() const;
  Snapshot snapshot() const;
  void apply(const Event& event);
  bool commits(const Event& event, const Snapshot& before) const;
  QString check(const Event& event, const Snapshot& before);
  QString checkCommit(FieldRole role, const Snapshot& before);
  QString checkTyped(const Event& event, const Snapshot& before) const;
  QString checkPaste(const Event& event, const Snapshot& before) const;
  QString checkClick(const Event& event, const Snapshot& before) const;
  QString checkLengths(const Snapshot& before, bool committed);
  QString describeFields() const;
  void closeErrorBoxes();

  FormFixture form_;
  QTimer errorWatch_;
  QString escapedError_;
  std::array<bool, 3> writtenByProgram_{};
};

void TestRandomEvents::init() {
  QVERIFY(form_.open());
  // An error escaping a handler opens a modal box; note it and close it so the run goes on.
  connect(&errorWatch_, &QTimer::timeout, this, &TestRandomEvents::closeErrorBoxes);
  errorWatch_.start(20);
}

void TestRandomEvents::cleanup() {
  errorWatch_.stop();
  form_.close();
}

void TestRandomEvents::closeErrorBoxes() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* box = qobject_cast<QMessageBox*>(widget);
    if (box == nullptr || !box->isVisible()) continue;
    escapedError_ = box->text();
    box->done(QMessageBox::Ok);
  }
}

LineField* TestRandomEvents::field(FieldRole role) const {
  switch (role) {
    case FieldRole::Decimal:
      return form_->edtDec;
    case FieldRole::HexBigEndian:
      return form_->edtHex;
    case FieldRole::HexLittleEndian:
      break;
  }
  return form_->edtHexLittleEndian;
}

std::optional<FieldRole> TestRandomEvents::focusedRole() const {
  for (const FieldRole role : kRoles) {
    if (QApplication::focusWidget() == field(role)) return role;
  }
  return std::nullopt;
}

Snapshot TestRandomEvents::snapshot() const {
  Snapshot shot{.indicator = form_->lblDirIcon->caption(),
                .value = CurrentValue,
                .focus = focusedRole(),
                .clipboard = clipboardText()};
  for (const FieldRole role : kRoles) {
    shot.texts[Index(role)] = field(role)->text();
    shot.selections[Index(role)] = SelectionOf(*field(role));
  }
  return shot;
}

void TestRandomEvents::apply(const Event& event) {
  QWindow* window = form_->windowHandle();
  switch (event.kind) {
    case Event::Kind::TypeCharacter:
      QTest::sendKeyEvent(QTest::Press, window, Qt::Key_unknown, event.text, Qt::NoModifier);
      QTest::sendKeyEvent(QTest::Release, window, Qt::Key_unknown, event.text, Qt::NoModifier);
      return;
    case Event::Kind::KeyChord:
      QTest::keyClick(window, event.key, event.modifiers);
      return;
    case Event::Kind::ClipboardPaste:
      setClipboardText(event.text);
      QTest::keyClick(window, Qt::Key_Insert, Qt::ShiftModifier);
      return;
    case Event::Kind::DirectPaste:
      field(static_cast<FieldRole>(event.target))->pasteText(event.text);
      return;
    case Event::Kind::CellDoubleClick:
      form_.doubleClick(event.at);
      return;
    case Event::Kind::CellClick:
    case Event::Kind::FieldClick:
    case Event::Kind::ClickAnywhere:
      form_.click(event.at);
      return;
    case Event::Kind::CopyButton: {
      const auto& rect = componentNamed(CopyButtonName(event.target)).rect;
      form_.click({rect.left + rect.width / 2, rect.top + rect.height / 2});
      return;
    }
    case Event::Kind::PanelButton: {
      const auto& rect = componentNamed("btnAbout").rect;
      form_.click({rect.left + rect.width / 2, rect.top + rect.height / 2});
      return;
    }
  }
}

// Whether the event types Enter (character 13) into the focused field.
bool TestRandomEvents::commits(const Event& event, const Snapshot& before) const {
  if (!before.focus) return false;
  if (event.kind == Event::Kind::TypeCharacter) return event.code == 13;
  if (event.kind != Event::Kind::KeyChord || event.modifiers.testFlag(Qt::AltModifier)) return false;
  const bool control = event.modifiers.testFlag(Qt::ControlModifier);
  if (event.key == Qt::Key_Return || event.key == Qt::Key_Enter) return !control;
  return control && event.key == Qt::Key_M;  // Ctrl+M types 13 as well
}

QString TestRandomEvents::describeFields() const {
  return QStringLiteral("edtDec %1, edtHex %2, edtHexLittleEndian %3, CurrentValue %4, indicator \"%5\"")
      .arg(Escaped(form_->edtDec->text()), Escaped(form_->edtHex->text()),
           Escaped(form_->edtHexLittleEndian->text()))
      .arg(CurrentValue)
      .arg(form_->lblDirIcon->caption());
}

QString TestRandomEvents::check(const Event& event, const Snapshot& before) {
  if (!escapedError_.isEmpty()) return "an error escaped a handler: " + escapedError_;
  if (frmMain != form_.get() || !form_->isVisible()) return "the window is gone";
  if (!focusedRole()) return "the keyboard focus left the three fields";

  const bool committed = commits(event, before);
  if (QString failure = checkLengths(before, committed); !failure.isEmpty()) return failure;
  if (committed) return checkCommit(*before.focus, before);
  if (CurrentValue != before.value) return "CurrentValue changed without Enter";
  if (event.kind == Event::Kind::TypeCharacter) return checkTyped(event, before);
  if (event.kind == Event::Kind::ClipboardPaste || event.kind == Event::Kind::DirectPaste) {
    return checkPaste(event, before);
  }
  return checkClick(event, before);
}

// Text that only typing or pasting changed must fit the field; the program's
// own texts are marked when a commit writes them.
QString TestRandomEvents::checkLengths(const Snapshot& before, bool committed) {
  for (const FieldRole role : kRoles) {
    const QString& text = field(role)->text();
    const bool changed = text != before.texts[Index(role)];
    if (committed) {
      if (changed || role != *before.focus) writtenByProgram_[Index(role)] = true;
    } else if (changed) {
      writtenByProgram_[Index(role)] = false;
    }
    const int limit = writtenByProgram_[Index(role)] ? ProgramLength(role) : FieldLimit(role);
    if (text.size() > limit) {
      return QStringLiteral("%1 holds %2 characters, more than %3")
          .arg(FieldName(static_cast<int>(role)))
          .arg(text.size())
          .arg(limit);
    }
  }
  return {};
}

QString TestRandomEvents::checkCommit(FieldRole role, const Snapshot& before) {
  const QString name = FieldName(static_cast<int>(role));
  const QString widened = Widened(role, before.texts[Index(role)]);
  const std::int64_t expected = CommittedValue(role, widened);
  LineField& committed = *field(role);
  if (committed.text() != widened) return name + " should hold " + Escaped(widened) + " after Enter";
  if (CurrentValue != expected) return QStringLiteral("Enter in %1 should give %2").arg(name).arg(expected);
  for (const FieldRole other : kRoles) {
    if (other == role) continue;
    if (field(other)->text() != ShownForm(other, CurrentValue)) {
      return QStringLiteral("%1 should show %2")
          .arg(FieldName(static_cast<int>(other)), ShownForm(other, CurrentValue));
    }
  }
  // What the committed field now holds commits to the same value again.
  if (CommittedValue(role, Widened(role, committed.text())) != CurrentValue)
    return name + "'s text commits to another value";
  if (SelectionOf(committed) != Selection{0, static_cast<int>(committed.text().size())}) {
    return name + " should have its whole text selected after Enter";
  }
  if (form_->lblDirIcon->caption() != before.indicator) return "Enter changed the indicator";
  return {};
}

// One character straight to the focused field: discarded unless it is
// Backspace or of the field's notation, and inserted only while it fits.
QString TestRandomEvents::checkTyped(const Event& event, const Snapshot& before) const {
  const FieldRole role = *before.focus;
  const QString& old = before.texts[Index(role)];
  QString expected = old;
  const bool passes = event.code == 8 || LetThrough(role, event.code);
  if (event.code == 8) {
    const Selection selection = before.selections[Index(role)];
    if (selection.end > selection.start) {
      expected.remove(selection.start, selection.end - selection.start);
    } else if (selection.start > 0) {
      // A surrogate pair (pasted text may hold one) is one character to Backspace.
      const bool pair = selection.start > 1 && expected[selection.start - 1].isLowSurrogate() &&
                        expected[selection.start - 2].isHighSurrogate();
      const int width = pair ? 2 : 1;
      expected.remove(selection.start - width, width);
    }
  } else if (passes) {
    const Selection selection = before.selections[Index(role)];
    expected.replace(selection.start, selection.end - selection.start, event.text);
    if (expected.size() > FieldLimit(role)) expected = old;
  }
  if (field(role)->text() != expected) return "the focused field should hold " + Escaped(expected);
  for (const FieldRole other : kRoles) {
    if (other != role && field(other)->text() != before.texts[Index(other)])
      return "typing changed another field";
  }
  const QString indicator = passes ? Caption(role) : before.indicator;
  if (form_->lblDirIcon->caption() != indicator) return "the indicator should read \"" + indicator + "\"";
  return {};
}

// Pasted text bypasses the key rules: it replaces the selection, cut to what
// the field's limit still allows, and leaves the indicator alone.
QString TestRandomEvents::checkPaste(const Event& event, const Snapshot& before) const {
  const FieldRole role =
      event.kind == Event::Kind::DirectPaste ? static_cast<FieldRole>(event.target) : *before.focus;
  const QString& old = before.texts[Index(role)];
  const Selection selection = before.selections[Index(role)];
  const int kept = static_cast<int>(old.size()) - (selection.end - selection.start);
  QString fitting = event.text.left(std::max(0, FieldLimit(role) - kept));
  // Never half of a character beyond 16 bits.
  if (!fitting.isEmpty() && fitting.size() < event.text.size() && fitting.back().isHighSurrogate()) {
    fitting.chop(1);
  }
  QString expected = old;
  if (!fitting.isEmpty()) expected.replace(selection.start, selection.end - selection.start, fitting);
  if (field(role)->text() != expected) {
    return QStringLiteral("%1 should hold ").arg(FieldName(static_cast<int>(role))) + Escaped(expected);
  }
  for (const FieldRole other : kRoles) {
    if (other != role && field(other)->text() != before.texts[Index(other)])
      return "pasting changed another field";
  }
  if (form_->lblDirIcon->caption() != before.indicator) return "pasting changed the indicator";
  return {};
}

// Cells select their group (a double click the half that holds it), a click in
// a field selects its whole text, Tab moves on with the whole text selected,
// and the copy buttons put the field's text or selection on the clipboard.
QString TestRandomEvents::checkClick(const Event& event, const Snapshot& before) const {
  switch (event.kind) {
    case Event::Kind::CellClick:
    case Event::Kind::CellDoubleClick: {
      const FieldRole role = event.target <= 4 ? FieldRole::HexBigEndian : FieldRole::HexLittleEndian;
      const int column = (event.target - 1) % 4;
      const Selection expected = event.kind == Event::Kind::CellClick
                                     ? Clamped(*field(role), column * 4, 4)
                                     : Clamped(*field(role), column < 2 ? 0 : 8, 8);
      if (focusedRole() != role) return "the cell should focus its field";
      if (SelectionOf(*field(role)) != expected) {
        return QStringLiteral("the cell should select %1 to %2").arg(expected.start).arg(expected.end);
      }
      return {};
    }
    case Event::Kind::FieldClick: {
      const auto role = static_cast<FieldRole>(event.target);
      if (focusedRole() != role) return "the click should focus the field";
      if (SelectionOf(*field(role)) != Selection{0, static_cast<int>(field(role)->text().size())}) {
        return "a click in a field should select its whole text";
      }
      return {};
    }
    case Event::Kind::CopyButton: {
      const FieldRole role = event.target < 2 ? FieldRole::HexBigEndian : FieldRole::HexLittleEndian;
      const bool all = event.target % 2 == 0;
      const QString text = field(role)->text();
      const Selection selection = before.selections[Index(role)];
      const QString copied = all ? text : text.mid(selection.start, selection.end - selection.start);
      const QString expected = copied.isEmpty() ? before.clipboard : copied;
      if (clipboardText() != expected) return "the clipboard should hold " + Escaped(expected);
      if (focusedRole() != before.focus) return "a copy button took the focus";
      return {};
    }
    case Event::Kind::KeyChord: {
      const bool tab = event.key == Qt::Key_Tab || event.key == Qt::Key_Backtab;
      if (!tab || event.modifiers.testFlag(Qt::ControlModifier)) return {};
      const bool back = event.key == Qt::Key_Backtab || event.modifiers.testFlag(Qt::ShiftModifier);
      const auto expected = static_cast<FieldRole>((static_cast<int>(*before.focus) + (back ? 2 : 1)) % 3);
      if (focusedRole() != expected)
        return QStringLiteral("Tab should move the focus to %1").arg(FieldName(static_cast<int>(expected)));
      if (SelectionOf(*field(expected)) != Selection{0, static_cast<int>(field(expected)->text().size())}) {
        return "a field reached with Tab should have its whole text selected";
      }
      return {};
    }
    default:
      return {};
  }
}

void TestRandomEvents::fieldsStayConsistentUnderRandomEvents() {
  const auto seed = static_cast<std::uint64_t>(EnvironmentNumber("BYTELOOM_RANDOM_SEED", kDefaultSeed));
  const auto count = static_cast<int>(EnvironmentNumber("BYTELOOM_RANDOM_EVENTS", kDefaultEvents));
  for (const FieldRole role : kRoles) {
    QCOMPARE(field(role)->maxInputLength(), FieldLimit(role));
    QCOMPARE(componentNamed(FieldName(static_cast<int>(role))).maxLength, FieldLimit(role));
  }
  // Fold the panel at once, so the panel button is there to be clicked.
  form_->tmrMainTimer(form_->tmrMain);
  QVERIFY(form_->btnAbout->isVisible());

  EventMaker maker(seed);
  int commitCount = 0;
  for (int step = 1; step <= count; ++step) {
    const Event event = maker.next(form_->size());
    const Snapshot before = snapshot();
    apply(event);
    const QString failure = check(event, before);
    if (!failure.isEmpty()) {
      const QString message = QStringLiteral("seed %1, step %2, event: %3\n  %4\n  now: %5")
                                  .arg(seed)
                                  .arg(step)
                                  .arg(event.describe(), failure, describeFields());
      QFAIL(qPrintable(message));
    }
    if (commits(event, before)) ++commitCount;
  }
  qInfo("%d events from seed %llu, %d of them commits; CurrentValue ends at %lld", count,
        static_cast<unsigned long long>(seed), commitCount, static_cast<long long>(CurrentValue));
  // A run that hardly ever commits would prove little.
  QVERIFY2(commitCount > count / 50, qPrintable(QStringLiteral("only %1 commits").arg(commitCount)));
}

BYTELOOM_GUI_TEST_MAIN(TestRandomEvents)
#include "tst_random_events.moc"
