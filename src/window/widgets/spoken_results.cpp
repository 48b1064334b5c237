#include "widgets/spoken_results.h"

#include <QCoreApplication>
#include <QStringList>

#include "commit_summary.h"
#include "field_role.h"
#include "key_rules.h"

namespace byteloom {
namespace {

// The English texts of RejectionNote and SpokenFormName (field rules), marked
// for translation here; a test checks that every one of them is marked.
constexpr const char* kNotes[] = {
    QT_TRANSLATE_NOOP("FieldNotes", "The text is not a decimal number."),
    QT_TRANSLATE_NOOP("FieldNotes", "The text is not a hexadecimal number."),
};
constexpr const char* kFormNames[] = {
    QT_TRANSLATE_NOOP("FieldNotes", "decimal"),
    QT_TRANSLATE_NOOP("FieldNotes", "big-endian"),
    QT_TRANSLATE_NOOP("FieldNotes", "little-endian"),
};

QString Translated(const char* text) { return QCoreApplication::translate("FieldNotes", text); }

// The English text's translation when it is one of the marked ones.
template <std::size_t count>
QString TranslatedFrom(const char* const (&marked)[count], const QString& english) {
  for (const char* text : marked) {
    if (english == QLatin1String(text)) return Translated(text);
  }
  return english;
}

}  // namespace

QString RejectionNoteText(const FieldText& note) {
  return TranslatedFrom(kNotes, QString::fromStdU16String(note));
}

QString CommitAnnouncement(const CommitResult& result) {
  if (result.rejected) {
    return Translated(QT_TRANSLATE_NOOP("FieldNotes", "%1 The value is 0."))
        .arg(RejectionNoteText(RejectionNote(result.committed)));
  }
  QStringList forms;
  for (const FieldRole other : kFieldRoles) {
    if (other == result.committed) continue;
    //: A form's name, then that form's digits.
    forms << Translated(QT_TRANSLATE_NOOP("FieldNotes", "%1 %2"))
                 .arg(TranslatedFrom(kFormNames, QString::fromStdU16String(SpokenFormName(other))),
                      QString::fromStdU16String(ShownForm(other, result.value)));
  }
  //: Between the two forms a commit announces.
  return forms.join(Translated(QT_TRANSLATE_NOOP("FieldNotes", ", ")));
}

}  // namespace byteloom
