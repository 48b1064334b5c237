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

#include "field_role.h"
#include "layout/cell_table.h"
#include "layout/form_layout.h"

namespace byteloom {

namespace hover {

struct FixedHelp {
  std::string_view component;
  std::string_view text;
};

inline constexpr std::array kFixedHelp{
    FixedHelp{"edtDec",
              QT_TRANSLATE_NOOP("HoverHelp",
                                "A signed 64-bit integer in decimal, from -9223372036854775808 "
                                "to 9223372036854775807; Enter shows it in both hexadecimal "
                                "fields.\nThe minus sign cannot be typed: paste a negative "
                                "number, or type it in hexadecimal (FFFFFFFFFFFFFFFF is -1).")},
    FixedHelp{"edtHex",
              QT_TRANSLATE_NOOP("HoverHelp",
                                "Up to 16 hexadecimal digits (0-9, A-F), most significant byte "
                                "first; Enter shows the value in decimal and little-endian.\n"
                                "A negative number starts with a digit from 8 to F: "
                                "FFFFFFFFFFFFFFFF is -1.")},
    FixedHelp{"edtHexLittleEndian",
              QT_TRANSLATE_NOOP("HoverHelp",
                                "Up to 16 hexadecimal digits (0-9, A-F), least significant byte "
                                "first; Enter shows the value in decimal and big-endian.\n"
                                "FF00000000000000 is 255; FFFFFFFFFFFFFFFF is -1.")},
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

// Every entry names a component the layout has: a misspelt name does not compile.
consteval bool AllInTheLayout() {
  for (const FixedHelp& help : kFixedHelp) {
    if (layout::ComponentIndex(help.component) == layout::kNoComponent) return false;
  }
  return true;
}
static_assert(AllInTheLayout(), "a hover help names a component the layout does not have");

// The text shown over a cell, in the user's language.
QString CellText(const layout::Cell& cell);
// How a reading writes the cell's digits: as the field shows them (the
// tooltip), or one by one for a screen reader (the description).
enum class DigitsFor { Sight, Speech };
// What the cell's bytes hold in `value`: its group read as a 16-bit and its
// half as a 32-bit unsigned integer in its field's byte order.
QString CellReadingText(const layout::Cell& cell, std::int64_t value, DigitsFor digitsFor);
// The same bytes' bits, for the cell's tooltip: its group's 16 bits in binary,
// in groups of four, and its half read as binary32, in its field's byte order.
QString CellBitsText(const layout::Cell& cell, std::int64_t value);
// The committed value's other readings: its unsigned decimal and its binary64
// reading, as a hexadecimal field's tooltip gives them and the readings key
// has a screen reader say them, decimals said as numbers.
QString ValueReadingText(std::int64_t value, DigitsFor digitsFor);
// The text shown over a control of the fixed table, in the user's language;
// over a field, its keys follow.
QString FixedText(const FixedHelp& help);
// A field's fixed text with the committed value's readings after its first
// paragraph, before the keys.
QString FixedTextWithReading(const FixedHelp& help, std::int64_t value);
// The keys a field takes, in the user's language: the last lines of its
// tooltip, and what F1 says in it. The field's own keys come first, then the
// window's commands, each in the keyboard table's order.
QStringList FieldKeyLines(FieldRole field);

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
// tell what its bytes now hold, the description with its digits for speech;
// the tooltip also gives their bits.
// The components come in the layout table's order.
void ShowCellReadings(std::span<QWidget* const> components, std::int64_t value);

}  // namespace byteloom
