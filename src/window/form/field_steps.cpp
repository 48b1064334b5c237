#include "form/field_steps.h"

namespace byteloom {

void SelectInField(LineField& field, int start, int length) {
  field.FocusField();
  field.SetSelStart(start);
  field.SetSelLength(length);
}

void FocusAndSelectAll(LineField& field) {
  field.FocusField();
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
