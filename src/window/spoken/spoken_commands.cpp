#include "spoken/spoken_commands.h"

#include <QCoreApplication>

#include "screen_reader/announcements.h"
#include "spoken/spoken_digits.h"
#include "spoken/spoken_results.h"

namespace byteloom {
namespace {

QString CommandText(const char* text) {
  return QCoreApplication::translate("SpokenCommands", text);
}

// "digits 5 to 8 of big-endian: 5 6 7 8", the digits counted from 1.
QString DigitsOf(FieldRole field, const FieldPart& part) {
  //: %1 and %2 count the field's digits from 1; %3 is the field's byte
  //: order, %4 the digits said one by one.
  return CommandText(QT_TRANSLATE_NOOP("SpokenCommands", "digits %1 to %2 of %3: %4"))
      .arg(QString::number(part.start + 1), QString::number(part.start + part.text.size()),
           FormNameText(field), SpokenDigits(part.text));
}

}  // namespace

QString SelectionAnnouncement(FieldRole field, const FieldPart& selected) {
  if (selected.text.isEmpty()) {
    return CommandText(QT_TRANSLATE_NOOP("SpokenCommands", "nothing selected in %1"))
        .arg(FormNameText(field));
  }
  return DigitsOf(field, selected);
}

QString CopiedFieldAnnouncement(FieldRole field, const QString& copied) {
  if (copied.isEmpty()) {
    return CommandText(QT_TRANSLATE_NOOP("SpokenCommands", "nothing copied: %1 is empty"))
        .arg(FormNameText(field));
  }
  return CommandText(QT_TRANSLATE_NOOP("SpokenCommands", "copied %1: %2"))
      .arg(FormNameText(field), SpokenDigits(copied));
}

QString CopiedSelectionAnnouncement(FieldRole field, const FieldPart& copied) {
  if (copied.text.isEmpty()) {
    return CommandText(QT_TRANSLATE_NOOP("SpokenCommands",
                                        "nothing copied: nothing is selected in %1"))
        .arg(FormNameText(field));
  }
  //: %1 is what the selection's announcement says of its digits.
  return CommandText(QT_TRANSLATE_NOOP("SpokenCommands", "copied %1"))
      .arg(DigitsOf(field, copied));
}

void AnnouncePanel(QWidget& window, bool shown) {
  QWidget* focused = window.focusWidget();
  Announce(focused != nullptr ? *focused : window,
           shown ? CommandText(QT_TRANSLATE_NOOP("SpokenCommands", "contact panel unfolded"))
                 : CommandText(QT_TRANSLATE_NOOP("SpokenCommands", "contact panel folded")),
           Urgency::Polite);
}

}  // namespace byteloom
