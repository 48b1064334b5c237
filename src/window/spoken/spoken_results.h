// What a field tells a screen reader after a commit, in the user's language:
// the field rules say it in English (CommitSummary, RejectionNote), and the
// words are translated here.
#pragma once

#include <QString>

#include "entry_field.h"
#include "field_editing.h"

namespace byteloom {

// The form's short name ("big-endian") in the language loaded at start.
QString FormNameText(FieldRole role);

// The note in the language loaded at start; a note without a translation as it is.
QString RejectionNoteText(const FieldText& note);

// "big-endian 14 zeros, then F F, little-endian F F, then 14 zeros" (the
// hexadecimal forms written for speech), or the rejection's note and "The
// value is 0.", in the language loaded at start.
QString CommitAnnouncement(const CommitResult& result);

}  // namespace byteloom
