#include "spoken/spoken_results.h"

#include <QCoreApplication>
#include <QStringList>

#include "field_forms.h"
#include "spoken/number_range.h"
#include "spoken/spoken_digits.h"

namespace byteloom {
namespace {

QString FieldNote(const char* text) { return QCoreApplication::translate("FieldNotes", text); }

// A form as a screen reader should say it: the decimal form is a number, a
// hexadecimal form a row of digits.
QString SpokenForm(FieldRole role, std::int64_t value) {
  const QString shown = QString::fromStdU16String(ShownForm(role, value));
  return role == FieldRole::Decimal ? shown : SpokenDigits(shown);
}

}  // namespace

QString FormNameText(FieldRole role) {
  switch (role) {
    case FieldRole::HexBigEndian:
      return FieldNote(QT_TRANSLATE_NOOP("FieldNotes", "big-endian"));
    case FieldRole::HexLittleEndian:
      return FieldNote(QT_TRANSLATE_NOOP("FieldNotes", "little-endian"));
    case FieldRole::Decimal:
      break;
  }
  return FieldNote(QT_TRANSLATE_NOOP("FieldNotes", "decimal"));
}

QString RejectionNoteText(const FieldRejection& rejection) {
  if (rejection.reason == RejectionReason::OutOfRange) {
    //: %1 is the range, as the command line says it too.
    return FieldNote(QT_TRANSLATE_NOOP("FieldNotes", "The number is out of range: %1."))
        .arg(QCoreApplication::translate("CommandLine", kNumberRange));
  }
  return rejection.field == FieldRole::Decimal
             ? FieldNote(QT_TRANSLATE_NOOP("FieldNotes", "The text is not a decimal number."))
             : FieldNote(QT_TRANSLATE_NOOP("FieldNotes", "The text is not a hexadecimal number."));
}

QString CommitAnnouncement(const CommitResult& result) {
  if (result.rejected) {
    return FieldNote(QT_TRANSLATE_NOOP("FieldNotes", "%1 The value is 0."))
        .arg(RejectionNoteText({result.committed, result.reason}));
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
