// Keys for what the mouse does with the cells and the buttons, which take no
// focus, and F1 and Alt+R, which have a screen reader say the keys a field
// takes and the value's other readings (its description, read on every Tab,
// leaves them out to stay short). The keys, where each works, what it does
// and what is then said are the rows of the keyboard table
// (layout/keyboard_table.h). Alt with a key types nothing into a field, and
// screen readers keep to their own modifier, so these keys are free.
#pragma once

#include <QToolButton>

#include <array>
#include <cstdint>
#include <span>

#include "field_role.h"
#include "layout/cell_table.h"
#include "line_field/line_field.h"
#include "widgets/cell_label.h"

namespace byteloom {

// A field with the components its keys act on; the decimal field has no
// cells and no copy buttons.
struct FieldControls {
  FieldRole role;
  LineField& field;
  std::array<CellLabel*, layout::kCellsPerField> cells{};  // from left to right
  QToolButton* copyAll = nullptr;
  QToolButton* copySelection = nullptr;
};

// Binds each field's keys, each active only while that field has the focus;
// the readings key says `committedValue` as it is when pressed.
void BindKeyboardCommands(std::span<const FieldControls> fields, QToolButton& panelButton,
                          const std::int64_t& committedValue);

}  // namespace byteloom
