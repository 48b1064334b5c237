// The note a field's rejected commit leaves for a screen reader, in the
// user's language: the field rules say it in English.
#pragma once

#include <QString>

#include "field_editing.h"

namespace byteloom {

// The note in the language loaded at start; a note without a translation as it is.
QString RejectionNoteText(const FieldText& note);

}  // namespace byteloom
