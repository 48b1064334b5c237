// Random events for the window test: what they are, how they read in a
// failure message, and how they are drawn from a seed.
#pragma once

#include <QKeySequence>
#include <QPoint>
#include <QSize>
#include <QString>

#include <array>
#include <cstdint>
#include <random>
#include <string>

#include "conversion.h"
#include "escaped_text.h"
#include "field_roles.h"
#include "form_fixture.h"

namespace byteloom::testing {

// Each byte becomes one UTF-16 unit. The size is passed along, so a zero byte inside the text
// would not end it early.
inline QString Ascii(const std::string& text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// A text for a failure message, its first 60 units escaped.
inline QString Escaped(const QString& text) {
  // The limit keeps a message readable: PasteText can draw up to 4199 units.
  return QString::fromStdString(test_support::Escaped(text.toStdU16String(), 60));
}

// One struct serves every kind, and a kind sets just the members it needs; the defaults cover the
// rest. EventMaker fills it with designated initialisers, which must follow the order of
// declaration, so moving a member here breaks those lines.
struct Event {
  enum class Kind {
    TypeCharacter,   // a key press that carries one character, no key of its own
    KeyChord,        // a Qt key with modifiers, its text as Qt Test makes it
    ClipboardPaste,  // clipboard set, then Shift+Insert
    DirectPaste,     // LineField::PasteText on any field
    CellClick,
    CellDoubleClick,
    FieldClick,
    CopyButton,
    PanelButton,
    ClickAnywhere,
  };
  Kind kind;
  // Set for TypeCharacter. The same character stands in text as UTF-16, where a code above U+FFFF
  // takes two units.
  char32_t code = 0;
  Qt::Key key = Qt::Key_unknown;
  Qt::KeyboardModifiers modifiers = {};
  QString text = {};
  // The kind decides how to read this number. Cells count from 1, as their names do, while roles
  // and copy buttons count from 0.
  int target = 0;  // cell 1-8, field role, copy button 0-3
  // In window coordinates, even for a click on a cell or a field.
  QPoint at = {};

  QString Describe() const;
};

// The cast checks nothing, so the role must be a real one; EventMaker draws 0 to 2.
inline const char* FieldName(int role) { return FieldComponentName(static_cast<FieldRole>(role)); }

// The index must be 0 to 3, as Below(4) draws it; the array access has no check of its own.
inline const char* CopyButtonName(int index) {
  static constexpr std::array kNames{"btnCopyHexAll", "btnCopyHexSel", "btnCopyHexLEAll", "btnCopyHexLESel"};
  return kNames[static_cast<std::size_t>(index)];
}

inline QString Event::Describe() const {
  const QString point = QStringLiteral("at (%1, %2)").arg(at.x()).arg(at.y());
  switch (kind) {
    case Kind::TypeCharacter:
      // Four is a least width: code 8 reads U+0008, and 0x1F600 keeps its five digits.
      return QStringLiteral("type U+%1").arg(static_cast<uint>(code), 4, 16, QLatin1Char('0'));
    case Kind::KeyChord:
      // The modifiers print as Qt's flag bits, so Ctrl with Shift reads 0x6000000.
      return QStringLiteral("key %1 with modifiers 0x%2")
          .arg(QKeySequence(key).toString())
          .arg(static_cast<uint>(modifiers.toInt()), 0, 16);
    case Kind::ClipboardPaste:
      return "Shift+Insert with clipboard " + Escaped(text);
    case Kind::DirectPaste:
      return QStringLiteral("PasteText into %1: ").arg(FieldName(target)) + Escaped(text);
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
  // Reached only by a value outside the enumeration, since the switch returns for each kind.
  return {};
}

// Draws the events. Typing leans towards digits, hexadecimal letters and Enter
// so that fields fill up and commits happen often.
class EventMaker {
 public:
  // With the same standard library, one seed gives the same events again, as long as the same
  // calls are made with the same window sizes.
  explicit EventMaker(std::uint64_t seed) : random_(seed) {}

  // The limits add up, so a kind's share is the gap to the limit before it: 40 in 100 events type
  // a character, 22 are chords, 12 paste, 12 go to cells, 5 to fields, 5 to copy buttons, 2 to the
  // panel button and 2 anywhere.
  Event Next(const QSize& window) {
    const int roll = Below(100);
    if (roll < 40) return Typed();
    if (roll < 62) return Chord();
    if (roll < 68) return {.kind = Event::Kind::ClipboardPaste, .text = PasteText()};
    if (roll < 74) return {.kind = Event::Kind::DirectPaste, .text = PasteText(), .target = Below(3)};
    if (roll < 82) return Cell(Event::Kind::CellClick);
    if (roll < 86) return Cell(Event::Kind::CellDoubleClick);
    if (roll < 91) return FieldClick();
    if (roll < 96) return {.kind = Event::Kind::CopyButton, .target = Below(4)};
    if (roll < 98) return {.kind = Event::Kind::PanelButton};
    // Both sides of the window must be at least 1, as Below needs. Braces fix the order of the
    // draws, x before y, which keeps a seed repeatable.
    return {.kind = Event::Kind::ClickAnywhere, .at = {Below(window.width()), Below(window.height())}};
  }

 private:
  // Gives 0 to bound - 1, since the distribution includes both ends. The bound must be at least 1:
  // with 0 the range would run from 0 to -1, which the distribution does not allow.
  int Below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random_); }
  bool Chance(int percent) { return Below(100) < percent; }
  // Entries are equally likely. The result refers into the array, so the array must outlive its
  // use; the callers pass static ones.
  template <typename T, std::size_t N>
  const T& pick(const std::array<T, N>& items) {
    return items[static_cast<std::size_t>(Below(static_cast<int>(N)))];
  }

  // Of 100 characters about 30 are digits, 10 hexadecimal letters, 5 code 8, 6 code 13, 37
  // anything below 256 and 12 beyond that. The wide range can draw a digit or Enter again, so
  // their true shares are slightly higher.
  Event Typed() {
    static constexpr std::u32string_view kHexLetters = U"ABCDEFabcdef";
    // The last two lie above U+FFFF and so reach the field as surrogate pairs.
    static constexpr std::array<char32_t, 12> kBeyondLatin1{
        0x100, 0x131, 0x660, 0x2070, 0x4E00, 0x4E2D, 0x5B57, 0xFF10, 0xFF19, 0xFFFD, 0x1F600, 0x10FFFF};
    const int roll = Below(100);
    char32_t code;
    if (roll < 30) {
      code = U'0' + static_cast<char32_t>(Below(10));
    } else if (roll < 40) {
      code = kHexLetters[static_cast<std::size_t>(Below(12))];
    } else if (roll < 45) {
      code = 8;
    } else if (roll < 51) {
      code = 13;
    } else if (roll < 88) {
      code = static_cast<char32_t>(Below(256));  // control codes and Latin-1 included
    } else if (roll < 94) {
      code = pick(kBeyondLatin1);
    } else {
      // Stops at U+D7FF, because the surrogates start at 0xD800 and are not characters by
      // themselves.
      code = static_cast<char32_t>(0x100 + Below(0xD800 - 0x100));
    }
    // The length of 1 is given, so that code 0 still makes a text of one unit and not an empty
    // one.
    return {.kind = Event::Kind::TypeCharacter, .code = code, .text = QString::fromUcs4(&code, 1)};
  }

  // 55 in 100 chords come from the table, 36 are Ctrl with a letter and 9 Ctrl with one of the
  // extras. The event's text stays empty.
  Event Chord() {
    struct Chord {
      Qt::Key key;
      Qt::KeyboardModifiers modifiers;
    };
    // The size must match the list: a larger one would compile and add entries with key 0.
    // Shift+Insert is left to ClipboardPaste, which sets the clipboard first.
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
    if (Chance(55)) {
      const Chord& chord = pick(kPlainKeys);
      return {.kind = Event::Kind::KeyChord, .key = chord.key, .modifiers = chord.modifiers};
    }
    // Ctrl with every letter, among them C, V, X and Z (copy, paste, cut, undo) and M (Enter).
    const Qt::Key key = Chance(80) ? static_cast<Qt::Key>(Qt::Key_A + Below(26)) : pick(kControlExtras);
    Qt::KeyboardModifiers modifiers = Qt::ControlModifier;
    if (Chance(20)) modifiers |= Qt::ShiftModifier;
    return {.kind = Event::Kind::KeyChord, .key = key, .modifiers = modifiers};
  }

  QString PasteText() {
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
    if (Chance(20)) {  // a number that parses, in some form
      // All 64 bits are drawn, so about half of the values are negative.
      const auto value = static_cast<std::int64_t>(random_());
      switch (Below(4)) {
        case 0:
          return Ascii(byteloom::FormatDecimal64(value));
        case 1:
          return Ascii(byteloom::FormatHex64(value, Below(20))).toLower();
        case 2:
          return "-" + Ascii(byteloom::FormatDecimal64(value / 1000));
        default:
          return "$" + Ascii(byteloom::FormatHex64(value, 0));
      }
    }
    const int roll = Below(100);
    // Three in four texts have 0 to 23 units, one in five 24 to 83, and the rest 200 to 4199.
    const int length = roll < 75 ? Below(24) : roll < 95 ? 24 + Below(60) : 200 + Below(4000);
    QString text;
    while (text.size() < length) {
      const QString& piece = pick(kPieces);
      // Takes the whole piece or one unit of it. A unit can be half of the emoji's surrogate pair,
      // so broken UTF-16 gets pasted too. No piece may be empty: Below would get 0, and the loop
      // might not advance.
      text += Chance(50) ? piece : piece.mid(Below(static_cast<int>(piece.size())), 1);
    }
    // The last piece may run past the drawn length, so the text is cut back to it.
    return text.left(length);
  }

  Event Cell(Event::Kind kind) {
    const int cell = 1 + Below(8);
    const auto& rect = ComponentNamed("lblC" + std::to_string(cell)).rect;
    // Only two strips of a cell show: 8 px above its field and 20 px below it.
    const int y = Chance(50) ? rect.top + Below(8) : rect.top + 29 + Below(20);
    // The strips are offsets 0 to 7 and 29 to 48 from the cell's top; the 21 px between them
    // belong to the field.
    return {.kind = kind, .target = cell, .at = {rect.left + Below(rect.width), y}};
  }

  Event FieldClick() {
    const int role = Below(3);
    const auto& rect = ComponentNamed(FieldName(role)).rect;
    return {.kind = Event::Kind::FieldClick,
            .target = role,
            .at = {rect.left + Below(rect.width), rect.top + Below(rect.height)}};
  }

  // Every draw moves this one generator on, so adding, dropping or reordering a draw changes all
  // later events of a seed.
  std::mt19937_64 random_;
};

}  // namespace byteloom::testing
