// The field steps that the window's click handlers are made of.
#pragma once

#include "line_field/line_field.h"

namespace byteloom {

// Focuses the field, then selects `length` characters from `start`, both cut
// to the text; the order matters, as gaining the focus selects the whole text.
void SelectInField(LineField& field, int start, int length);

// Focuses the field and selects its whole text.
void FocusAndSelectAll(LineField& field);

// Selects the whole text and puts it on the clipboard (an empty text leaves
// the clipboard as it was).
void CopyAll(LineField& field);

// Puts the selected text on the clipboard when there is one.
void CopySelection(LineField& field);

}  // namespace byteloom
