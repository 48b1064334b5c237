// The keys the fields take beyond typing, one row a key: where it works, what
// it does, what a screen reader then hears, and how the help tells it. The
// window binds the keys from these rows (form/keyboard_commands.h), the
// fields' tooltips and F1 say their paragraphs (help/hover_help.h) and
// --help writes their lines (src/program/help/, from a table its writer,
// write_window_keys.cpp, makes of these rows at build); the manual page and
// the README name the same keys, which a test compares with the rows.
#pragma once

#include <QKeyCombination>
#include <QtGlobal>

#include <array>
#include <string_view>

#include "field_role.h"
#include "layout/cell_table.h"

namespace byteloom::layout {

enum class KeyPlace { HexadecimalField, AnyField };

enum class KeyAction {
  ClickCell,        // a click on the field's cell `cell`
  DoubleClickCell,  // a double click on it
  CopyField,        // the field's copy button for the whole field
  CopySelection,    // the field's copy button for its selection
  TogglePanel,      // the panel button, once it shows
  SayKeys,          // the screen reader says the field's tooltip paragraphs
  SayReadings,      // the screen reader says the committed value's other readings
  FieldOwn,         // the field takes the key itself (its menu, its clipboard keys)
};

// What a screen reader hears once the key has done its work.
enum class KeySaid {
  Selection,          // the digits selected, with their place
  CopiedField,        // the digits copied
  CopiedSelection,    // the selected digits copied
  PanelState,         // the panel, as it tells each fold and unfold
  KeyLines,           // the keys the field takes
  Readings,           // the committed value, unsigned and as binary64
  ReaderOwn,          // the screen reader follows the menu and the text itself
};

struct KeyCommand {
  QKeyCombination key;
  KeyPlace place;
  KeyAction action;
  KeySaid said;
  int cell = 0;  // ClickCell, DoubleClickCell: the field's cell, 0 to 3 from the left
  // How the help names this key and the next ones that have none of their
  // own ("Alt+1 to Alt+4"); empty: told with the rows before.
  std::string_view named = {};
  // The entry's line in --help's key block, indented and aligned as written
  // (context "CommandLine"); empty: --help leaves the key out.
  std::string_view commandLineHelp = {};
  // The paragraph of a field's tooltip, and of what F1 says, that tells this
  // key and those after it up to the next paragraph (context "HoverHelp").
  std::string_view hoverHelp = {};
};

// --help's key block: its title around the first place's heading, then each
// place's heading over its lines.
inline constexpr std::string_view kWindowKeysTitle =
    QT_TRANSLATE_NOOP("CommandLine", "Keys in the window, %1");
constexpr std::string_view PlaceHeading(KeyPlace place) {
  return place == KeyPlace::HexadecimalField
             ? QT_TRANSLATE_NOOP("CommandLine", "in a hexadecimal field:")
             : QT_TRANSLATE_NOOP("CommandLine", "in any field:");
}

// The rows of a place stand together, the hexadecimal field's first.
inline constexpr std::array kKeyCommands{
    // Like F1, it types nothing; it says what the field's tooltip gives after
    // a commit, which a hexadecimal field alone shows.
    KeyCommand{.key = Qt::ALT | Qt::Key_R, .place = KeyPlace::HexadecimalField,
               .action = KeyAction::SayReadings, .said = KeySaid::Readings, .named = "Alt+R",
               .commandLineHelp = QT_TRANSLATE_NOOP(
                   "CommandLine",
                   "  Alt+R           a screen reader says the value converted last, unsigned\n"
                   "                  and as binary64"),
               .hoverHelp = QT_TRANSLATE_NOOP(
                   "HoverHelp",
                   "Alt+R has a screen reader say the value converted last, unsigned and as "
                   "binary64.")},
    KeyCommand{.key = Qt::ALT | Qt::Key_1, .place = KeyPlace::HexadecimalField,
               .action = KeyAction::ClickCell, .said = KeySaid::Selection, .cell = 0,
               .named = "Alt+1 to Alt+4",
               .commandLineHelp = QT_TRANSLATE_NOOP(
                   "CommandLine",
                   "  Alt+1 to Alt+4  select digits 1-4, 5-8, 9-12 or 13-16 (a click on a cell)"),
               .hoverHelp = QT_TRANSLATE_NOOP(
                   "HoverHelp",
                   "Alt+1 to Alt+4 select a group of 4 digits and Alt+5, Alt+6 a half, as the "
                   "cells do; Alt+C copies the field and Alt+S its selection, as the buttons "
                   "do.")},
    KeyCommand{.key = Qt::ALT | Qt::Key_2, .place = KeyPlace::HexadecimalField,
               .action = KeyAction::ClickCell, .said = KeySaid::Selection, .cell = 1},
    KeyCommand{.key = Qt::ALT | Qt::Key_3, .place = KeyPlace::HexadecimalField,
               .action = KeyAction::ClickCell, .said = KeySaid::Selection, .cell = 2},
    KeyCommand{.key = Qt::ALT | Qt::Key_4, .place = KeyPlace::HexadecimalField,
               .action = KeyAction::ClickCell, .said = KeySaid::Selection, .cell = 3},
    // A double click on either cell of a half selects that half.
    KeyCommand{.key = Qt::ALT | Qt::Key_5, .place = KeyPlace::HexadecimalField,
               .action = KeyAction::DoubleClickCell, .said = KeySaid::Selection, .cell = 0,
               .named = "Alt+5, Alt+6",
               .commandLineHelp = QT_TRANSLATE_NOOP(
                   "CommandLine",
                   "  Alt+5, Alt+6    select the first or second half (a double click on a "
                   "cell)")},
    KeyCommand{.key = Qt::ALT | Qt::Key_6, .place = KeyPlace::HexadecimalField,
               .action = KeyAction::DoubleClickCell, .said = KeySaid::Selection, .cell = 2},
    KeyCommand{.key = Qt::ALT | Qt::Key_C, .place = KeyPlace::HexadecimalField,
               .action = KeyAction::CopyField, .said = KeySaid::CopiedField,
               .named = "Alt+C, Alt+S",
               .commandLineHelp = QT_TRANSLATE_NOOP(
                   "CommandLine",
                   "  Alt+C, Alt+S    copy the whole field or its selection (the copy buttons)")},
    KeyCommand{.key = Qt::ALT | Qt::Key_S, .place = KeyPlace::HexadecimalField,
               .action = KeyAction::CopySelection, .said = KeySaid::CopiedSelection},
    KeyCommand{.key = Qt::ALT | Qt::Key_P, .place = KeyPlace::AnyField,
               .action = KeyAction::TogglePanel, .said = KeySaid::PanelState,
               .named = "Alt+P",
               .commandLineHelp = QT_TRANSLATE_NOOP(
                   "CommandLine",
                   "  Alt+P           fold or unfold the contact panel once its button shows"),
               .hoverHelp = QT_TRANSLATE_NOOP(
                   "HoverHelp", "Alt+P shows or hides the contact panel once its button shows.")},
    // The paste advice names the menu first: a screen reader that takes Insert
    // for itself (Orca's desktop layout) leaves nothing of Shift+Insert.
    KeyCommand{.key = QKeyCombination(Qt::Key_Menu), .place = KeyPlace::AnyField,
               .action = KeyAction::FieldOwn, .said = KeySaid::ReaderOwn,
               .named = "Menu, then Paste",
               .commandLineHelp = QT_TRANSLATE_NOOP(
                   "CommandLine",
                   "  Menu, Paste     paste through the context menu (Menu key), also under a\n"
                   "                  screen reader that takes Insert"),
               .hoverHelp = QT_TRANSLATE_NOOP(
                   "HoverHelp",
                   "Keys: Enter converts; Backspace and Delete erase. To paste, press the Menu "
                   "key (or right-click), then Paste; Shift+Insert pastes too, Ctrl+Insert "
                   "copies, Shift+Delete cuts. Ctrl+C, Ctrl+V, Ctrl+X and Ctrl+Z do nothing "
                   "here.")},
    KeyCommand{.key = Qt::SHIFT | Qt::Key_Insert, .place = KeyPlace::AnyField,
               .action = KeyAction::FieldOwn, .said = KeySaid::ReaderOwn,
               .named = "Shift+Insert",
               .commandLineHelp = QT_TRANSLATE_NOOP("CommandLine", "  Shift+Insert    paste")},
    KeyCommand{.key = Qt::CTRL | Qt::Key_Insert, .place = KeyPlace::AnyField,
               .action = KeyAction::FieldOwn, .said = KeySaid::ReaderOwn,
               .named = "Ctrl+Insert"},
    // F1 types nothing: the field's text, selection and caret stay as they are.
    KeyCommand{.key = QKeyCombination(Qt::Key_F1), .place = KeyPlace::AnyField,
               .action = KeyAction::SayKeys, .said = KeySaid::KeyLines, .named = "F1",
               .commandLineHelp = QT_TRANSLATE_NOOP(
                   "CommandLine",
                   "  F1              a screen reader says the keys the field takes")},
};

// Whether the key works in a field of that role.
constexpr bool WorksIn(const KeyCommand& command, FieldRole field) {
  return command.place == KeyPlace::AnyField || field != FieldRole::Decimal;
}

// Each place's rows stand together, the first row names its key for the
// help, and every cell a key acts on is one of the field's.
consteval bool KeyRowsInOrder() {
  if (kKeyCommands.front().named.empty()) return false;
  for (std::size_t i = 1; i < kKeyCommands.size(); ++i) {
    if (kKeyCommands[i].place < kKeyCommands[i - 1].place) return false;
  }
  for (const KeyCommand& command : kKeyCommands) {
    if (command.cell < 0 || command.cell >= kCellsPerField) return false;
  }
  return true;
}
static_assert(KeyRowsInOrder(), "the keyboard table's rows are out of order");

}  // namespace byteloom::layout
