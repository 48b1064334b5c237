// What a screen reader user hears after a commit: the two forms the other
// fields now show, or that the text was not a number and the value is 0.
#pragma once

#include "entry_field.h"
#include "field_role.h"

namespace byteloom {

// The form's short spoken name: "decimal", "big-endian", "little-endian".
const char16_t* SpokenFormName(FieldRole role);

// "big-endian 00000000000000FF, little-endian FF00000000000000" after 255 was
// committed in the decimal field; "The text is not a decimal number. The value
// is 0." after a rejected text. In English: the window translates its parts.
FieldText CommitSummary(const CommitResult& result);

}  // namespace byteloom
