// What a field says of a commit, in the user's language: the note for a
// rejected text, and what a screen reader hears after Enter.
#pragma once

#include <QString>

#include "entry_field.h"
#include "field_role.h"

namespace byteloom {

// The form's short name: "decimal", "big-endian", "little-endian".
QString FormNameText(FieldRole role);

// Why the field rejected its text: "The text is not a decimal number.", or
// that the number is out of range and what the range is.
QString RejectionNoteText(const FieldRejection& rejection);

// "big-endian 14 zeros, then F F, little-endian F F, then 14 zeros" after 255
// was committed in the decimal field (the hexadecimal forms written for
// speech), or the rejection's note and "The value is 0.".
QString CommitAnnouncement(const CommitResult& result);

}  // namespace byteloom
