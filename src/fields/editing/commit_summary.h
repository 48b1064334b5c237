// What a screen reader user hears after a commit: the two forms the other
// fields now show, or why the text was rejected and that the value is 0.
#pragma once

#include "entry_field.h"
#include "field_role.h"

namespace byteloom {

// The form's short spoken name: "decimal", "big-endian", "little-endian".
const char16_t* SpokenFormName(FieldRole role);

// "big-endian 14 zeros, then F F, little-endian F F, then 14 zeros" after 255
// was committed in the decimal field (the hexadecimal forms written for
// speech, SpokenHexText); "The text is not a decimal number. The value
// is 0." after a rejected text. In English: the window translates its parts.
FieldText CommitSummary(const CommitResult& result);

}  // namespace byteloom
