#include "field_commands.h"

namespace byteloom {

void SelectInField(LineField& field, int start, int length) {
  field.focusField();
  field.setSelStart(start);
  field.setSelLength(length);
}

void FocusAndSelectAll(LineField& field) {
  field.focusField();
  field.selectAll();
}

void CopyAll(LineField& field) {
  field.selectAll();
  CopySelection(field);
}

void CopySelection(LineField& field) {
  // copy() puts plain text on the clipboard and does nothing for an empty selection.
  if (!field.selectedText().isEmpty()) field.copy();
}

}  // namespace byteloom
