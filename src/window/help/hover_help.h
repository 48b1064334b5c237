// What the mouse pointer shows over each control whose caption does not say
// what it does: the fields, the copy buttons, the cells, the indicator and the
// panel button. Texts are marked for translation in the context "HoverHelp".
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <QtGlobal>

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "layout/form_layout.h"

namespace byteloom {

namespace hover {

// Which keys a field's tooltip names after its own text. The paste advice
// names the menu first: a screen reader that takes Insert for itself (Orca's
// desktop layout) leaves nothing of Shift+Insert.
enum class FieldKeys { None, Every, Hexadecimal };

struct FixedHelp {
  std::string_view component;
  std::string_view text;
  FieldKeys keys = FieldKeys::None;
};

inline constexpr std::string_view kFieldKeys = QT_TRANSLATE_NOOP(
    "HoverHelp",
    "Keys: Enter converts; Backspace and Delete erase. To paste, press the Menu key (or "
    "right-click), then Paste; Shift+Insert pastes too, Ctrl+Insert copies, Shift+Delete cuts. "
    "Ctrl+C, Ctrl+V, Ctrl+X and Ctrl+Z do nothing here.");
// What the cells and the copy buttons do, from a hexadecimal field's keyboard.
inline constexpr std::string_view kHexadecimalKeys = QT_TRANSLATE_NOOP(
    "HoverHelp",
    "Alt+1 to Alt+4 select a group of 4 digits and Alt+5, Alt+6 a half, as the cells do; "
    "Alt+C copies the field and Alt+S its selection, as the buttons do.");
inline constexpr std::string_view kPanelKey = QT_TRANSLATE_NOOP(
    "HoverHelp", "Alt+P shows or hides the contact panel once its button shows.");

inline constexpr std::array kFixedHelp{
    FixedHelp{"edtDec",
              QT_TRANSLATE_NOOP("HoverHelp",
                                "A signed 64-bit integer in decimal, from -9223372036854775808 "
                                "to 9223372036854775807; Enter shows it in both hexadecimal "
                                "fields.\nThe minus sign cannot be typed: paste a negative "
                                "number, or type it in hexadecimal (FFFFFFFFFFFFFFFF is -1)."),
              FieldKeys::Every},
    FixedHelp{"edtHex",
              QT_TRANSLATE_NOOP("HoverHelp",
                                "Up to 16 hexadecimal digits (0-9, A-F), most significant byte "
                                "first; Enter shows the value in decimal and little-endian.\n"
                                "A negative number starts with a digit from 8 to F: "
                                "FFFFFFFFFFFFFFFF is -1."),
              FieldKeys::Hexadecimal},
    FixedHelp{"edtHexLittleEndian",
              QT_TRANSLATE_NOOP("HoverHelp",
                                "Up to 16 hexadecimal digits (0-9, A-F), least significant byte "
                                "first; Enter shows the value in decimal and big-endian.\n"
                                "FF00000000000000 is 255; FFFFFFFFFFFFFFFF is -1."),
              FieldKeys::Hexadecimal},
    FixedHelp{"btnCopyHexAll",
              QT_TRANSLATE_NOOP("HoverHelp", "Copies the whole big-endian field to the clipboard")},
    FixedHelp{"btnCopyHexSel",
              QT_TRANSLATE_NOOP("HoverHelp",
                                "Copies the digits selected in the big-endian field to the "
                                "clipboard")},
    FixedHelp{"btnCopyHexLEAll",
              QT_TRANSLATE_NOOP("HoverHelp",
                                "Copies the whole little-endian field to the clipboard")},
    FixedHelp{"btnCopyHexLESel",
              QT_TRANSLATE_NOOP("HoverHelp",
                                "Copies the digits selected in the little-endian field to the "
                                "clipboard")},
    FixedHelp{"lblDirIcon",
              QT_TRANSLATE_NOOP("HoverHelp",
                                "Which field was typed in last: the arrow points down after "
                                "typing in the decimal field, up after typing in a "
                                "hexadecimal field")},
    FixedHelp{"btnAbout",
              QT_TRANSLATE_NOOP("HoverHelp", "Shows or folds away the contact details")},
};

// A cell marks one 4-digit group of a hexadecimal field.
enum class Side { BigEndian, LittleEndian };
struct CellHelp {
  std::string_view component;
  Side side;
  int group;  // 0 to 3, from the left
};

inline constexpr std::array kCellHelp{
    CellHelp{"lblC1", Side::BigEndian, 0},    CellHelp{"lblC2", Side::BigEndian, 1},
    CellHelp{"lblC3", Side::BigEndian, 2},    CellHelp{"lblC4", Side::BigEndian, 3},
    CellHelp{"lblC5", Side::LittleEndian, 0}, CellHelp{"lblC6", Side::LittleEndian, 1},
    CellHelp{"lblC7", Side::LittleEndian, 2}, CellHelp{"lblC8", Side::LittleEndian, 3},
};

// Every entry names a component the layout has: a misspelt name does not compile.
consteval bool AllInTheLayout() {
  for (const FixedHelp& help : kFixedHelp) {
    if (layout::ComponentIndex(help.component) == layout::kNoComponent) return false;
  }
  for (const CellHelp& help : kCellHelp) {
    if (layout::ComponentIndex(help.component) == layout::kNoComponent) return false;
  }
  return true;
}
static_assert(AllInTheLayout(), "a hover help names a component the layout does not have");

// The text shown over a cell, in the user's language.
QString CellText(const CellHelp& cell);
// How a reading writes the cell's digits: as the field shows them (the
// tooltip), or one by one for a screen reader (the description).
enum class DigitsFor { Sight, Speech };
// What the cell's bytes hold in `value`: its group read as a 16-bit and its
// half as a 32-bit unsigned integer in its field's byte order.
QString CellReadingText(const CellHelp& cell, std::int64_t value, DigitsFor digitsFor);
// The text shown over a control of the fixed table, in the user's language.
QString FixedText(const FixedHelp& help);
// The keys a field takes, in the user's language: the last lines of its
// tooltip, and what F1 says in it. Empty for keys None.
QStringList FieldKeyLines(FieldKeys keys);

// The fixed table's entry for `component`, or nullptr.
constexpr const FixedHelp* FindFixedHelp(std::string_view component) {
  for (const FixedHelp& help : kFixedHelp) {
    if (help.component == component) return &help;
  }
  return nullptr;
}

}  // namespace hover

// Sets the hover texts on the window's components, given in the layout
// table's order.
void SetHoverHelp(std::span<QWidget* const> components);

// After a commit of `value`: each cell's tooltip and accessible description
// tell what its bytes now hold, the description with its digits for speech.
// The cells come in kCellHelp's order, lblC1 to lblC8.
void ShowCellReadings(std::span<QWidget* const, hover::kCellHelp.size()> cells,
                      std::int64_t value);

}  // namespace byteloom
