// The cells, each marking one 4-digit group of a hexadecimal field: which
// field and group it marks, and the name a screen reader hears for it. A
// click on a cell selects its group, a double click the half that holds it;
// its tooltip tells both, and after each commit what its bytes hold.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include <QtGlobal>

#include "field_role.h"
#include "layout/form_layout.h"

namespace byteloom::layout {

inline constexpr int kCellDigits = 4;    // a cell's group of digits
inline constexpr int kHalfDigits = 8;    // the half a double click selects
inline constexpr int kCellsPerField = 4;

struct Cell {
  std::string_view component;  // the layout's component name
  FieldRole field;             // the hexadecimal field whose digits it marks
  int group;                   // 0 to 3, from the left
  std::string_view spokenName;
};

inline constexpr std::array kCells{
    Cell{"lblC1", FieldRole::HexBigEndian, 0,
         QT_TRANSLATE_NOOP("SpokenTexts", "Digits 1 to 4 of the big-endian field")},
    Cell{"lblC2", FieldRole::HexBigEndian, 1,
         QT_TRANSLATE_NOOP("SpokenTexts", "Digits 5 to 8 of the big-endian field")},
    Cell{"lblC3", FieldRole::HexBigEndian, 2,
         QT_TRANSLATE_NOOP("SpokenTexts", "Digits 9 to 12 of the big-endian field")},
    Cell{"lblC4", FieldRole::HexBigEndian, 3,
         QT_TRANSLATE_NOOP("SpokenTexts", "Digits 13 to 16 of the big-endian field")},
    Cell{"lblC5", FieldRole::HexLittleEndian, 0,
         QT_TRANSLATE_NOOP("SpokenTexts", "Digits 1 to 4 of the little-endian field")},
    Cell{"lblC6", FieldRole::HexLittleEndian, 1,
         QT_TRANSLATE_NOOP("SpokenTexts", "Digits 5 to 8 of the little-endian field")},
    Cell{"lblC7", FieldRole::HexLittleEndian, 2,
         QT_TRANSLATE_NOOP("SpokenTexts", "Digits 9 to 12 of the little-endian field")},
    Cell{"lblC8", FieldRole::HexLittleEndian, 3,
         QT_TRANSLATE_NOOP("SpokenTexts", "Digits 13 to 16 of the little-endian field")},
};

// The first digit (from 0) of what a click and a double click on the cell select.
constexpr int GroupStart(const Cell& cell) { return cell.group * kCellDigits; }
constexpr int HalfStart(const Cell& cell) {
  return GroupStart(cell) / kHalfDigits * kHalfDigits;
}

// Where the cell of `field`'s group `group` stands in kCells; kCells.size() for none.
constexpr std::size_t CellIndex(FieldRole field, int group) {
  for (std::size_t i = 0; i < kCells.size(); ++i) {
    if (kCells[i].field == field && kCells[i].group == group) return i;
  }
  return kCells.size();
}

// Where the cell of that component name stands in kCells; a name that is not
// a cell's does not compile.
consteval std::size_t CellIndex(std::string_view component) {
  for (std::size_t i = 0; i < kCells.size(); ++i) {
    if (kCells[i].component == component) return i;
  }
  throw "no cell of that name";
}

// Every cell is a cell of the layout, and each hexadecimal field has one cell
// for each of its groups.
consteval bool CellsMatchTheLayout() {
  std::size_t layoutCells = 0;
  for (const Component& component : kComponents) {
    if (component.kind == Kind::Cell) ++layoutCells;
  }
  if (layoutCells != kCells.size()) return false;
  for (std::size_t i = 0; i < kCells.size(); ++i) {
    const Cell& cell = kCells[i];
    const std::size_t index = ComponentIndex(cell.component);
    if (index == kNoComponent || kComponents[index].kind != Kind::Cell) return false;
    if (cell.field == FieldRole::Decimal || cell.group < 0 || cell.group >= kCellsPerField) {
      return false;
    }
    if (CellIndex(cell.field, cell.group) != i) return false;  // one cell a group
  }
  return true;
}
static_assert(CellsMatchTheLayout(), "the cell table and the layout's cells differ");

}  // namespace byteloom::layout
