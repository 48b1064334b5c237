// Keys for what the mouse does with the cells and the buttons, which take no
// focus: from a hexadecimal field, Alt+1 to Alt+4 select its groups of 4
// digits (a click on the cell), Alt+5 and Alt+6 its first and second half (a
// double click), Alt+C copies the whole field and Alt+S its selection (the
// copy buttons); from any field, Alt+P folds or unfolds the contact panel
// once its button shows. Each key then tells a screen reader what it did:
// the digits it selected or copied, with their place. F1 in any field has
// the screen reader say the keys the field takes, which its description,
// read on every Tab, leaves out to stay short. Alt with a key types
// nothing into a field, and screen readers keep to their own modifier, so
// these keys are free.
#pragma once

#include <QKeySequence>
#include <QObject>
#include <QToolButton>

#include <array>
#include <span>

#include "field_role.h"
#include "widgets/cell_label.h"
#include "line_field/line_field.h"

namespace byteloom {

// A hexadecimal field with the components its keys act on, in the order of
// the cells from left to right.
struct HexFieldControls {
  FieldRole role;
  LineField& field;
  std::array<CellLabel*, 4> cells;
  QToolButton& copyAll;
  QToolButton& copySelection;
};

// Binds the keys of both hexadecimal fields, and F1 and the panel key of every field.
void BindKeyboardCommands(std::span<const HexFieldControls> hexFields,
                          std::span<LineField* const> fields, QToolButton& panelButton);

}  // namespace byteloom
