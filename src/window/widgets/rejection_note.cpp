/*
 * Matches an English note against the marked ones and translates it on each call.
 */
#include "widgets/rejection_note.h"

#include <QCoreApplication>

#include "field_role.h"

namespace byteloom {
namespace {

// The notes of RejectionNote (field_role.h), marked for translation here.
constexpr const char* kNotes[] = {
    QT_TRANSLATE_NOOP("FieldNotes", "The text is not a decimal number."),
    QT_TRANSLATE_NOOP("FieldNotes", "The text is not a hexadecimal number."),
};

}  // namespace

QString RejectionNoteText(const FieldText& note) {
  const QString english = QString::fromStdU16String(note);
  for (const char* marked : kNotes) {
    // The context must equal the one kNotes is marked with, or the lookup finds nothing and
    // returns the English text.
    if (english == QLatin1String(marked)) return QCoreApplication::translate("FieldNotes", marked);
  }
  return english;
}

}  // namespace byteloom
