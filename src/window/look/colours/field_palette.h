// The entry fields' colours: a text that a commit rejected shows in red, and
// the selection shows only while the field has the focus.
#pragma once

#include <QPalette>

namespace byteloom {

// `focused`, the field's own palette, changed for the mark and the selection.
QPalette FieldPalette(const QPalette& focused, bool rejected, bool selectionShown);

}  // namespace byteloom
