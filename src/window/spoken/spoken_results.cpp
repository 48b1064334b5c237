#include "spoken/spoken_results.h"

#include <QCoreApplication>
#include <QStringList>

#include "commit_summary.h"
#include "field_forms.h"
#include "field_role.h"
#include "spoken/spoken_digits.h"

namespace byteloom {
namespace {

// The English texts of RejectionNote and SpokenFormName (field rules), marked
// for translation here; a test checks that every one of them is marked.
constexpr const char* kNotes[] = {
    QT_TRANSLATE_NOOP("FieldNotes", "The text is not a decimal number."),
    QT_TRANSLATE_NOOP("FieldNotes", "The text is not a hexadecimal number."),
    QT_TRANSLATE_NOOP("FieldNotes",
                      "The number is out of range: a decimal number lies from "
                      "-9223372036854775808 to 9223372036854775807, a hexadecimal one has up "
                      "to 16 digits."),
};
constexpr const char* kFormNames[] = {
    QT_TRANSLATE_NOOP("FieldNotes", "decimal"),
    QT_TRANSLATE_NOOP("FieldNotes", "big-endian"),
    QT_TRANSLATE_NOOP("FieldNotes", "little-endian"),
};

QString FieldNote(const char* text) { return QCoreApplication::translate("FieldNotes", text); }

// The English text's translation when it is one of the marked ones.
template <std::size_t count>
QString FieldNoteFrom(const char* const (&marked)[count], const QString& english) {
  for (const char* text : marked) {
    if (english == QLatin1String(text)) return FieldNote(text);
  }
  return english;
}

// A form as a screen reader should say it: the decimal form is a number, a
// hexadecimal form a row of digits.
QString SpokenForm(FieldRole role, std::int64_t value) {
  const QString shown = QString::fromStdU16String(ShownForm(role, value));
  return role == FieldRole::Decimal ? shown : SpokenDigits(shown);
}

}  // namespace

QString FormNameText(FieldRole role) {
  return FieldNoteFrom(kFormNames, QString::fromStdU16String(SpokenFormName(role)));
}

QString RejectionNoteText(const FieldText& note) {
  return FieldNoteFrom(kNotes, QString::fromStdU16String(note));
}

QString CommitAnnouncement(const CommitResult& result) {
  if (result.rejected) {
    return FieldNote(QT_TRANSLATE_NOOP("FieldNotes", "%1 The value is 0."))
        .arg(RejectionNoteText(RejectionNote(result.committed, result.reason)));
  }
  QStringList forms;
  for (const FieldRole other : kFieldRoles) {
    if (other == result.committed) continue;
    //: A form's name, then that form's digits.
    forms << FieldNote(QT_TRANSLATE_NOOP("FieldNotes", "%1 %2"))
                 .arg(FormNameText(other), SpokenForm(other, result.value));
  }
  //: Between the two forms a commit announces.
  return forms.join(FieldNote(QT_TRANSLATE_NOOP("FieldNotes", ", ")));
}

}  // namespace byteloom
