// What a screen reader hears after a keyboard command, in the user's
// language: the digits a key selected or copied, with their place in the
// field, and the contact panel folding or unfolding.
#pragma once

#include <QString>
#include <QWidget>

#include "field_role.h"

namespace byteloom {

// The selection a command made in a hexadecimal field, or copied from it: its
// first character's place (from 0) and its text.
struct FieldPart {
  int start;
  QString text;
};

// "digits 5 to 8 of big-endian: 5 6 7 8"; "nothing selected in big-endian"
// when the field's text ends before the digits asked for.
QString SelectionAnnouncement(FieldRole field, const FieldPart& selected);

// Copy all: "copied big-endian: 14 zeros, then F F", or that nothing was
// copied from an empty field.
QString CopiedFieldAnnouncement(FieldRole field, const QString& copied);
// Copy the selection: "copied digits 5 to 8 of big-endian: 5 6 7 8", or that
// nothing was copied as nothing was selected.
QString CopiedSelectionAnnouncement(FieldRole field, const FieldPart& copied);

// Tells screen readers that the contact panel now shows or is folded away, for
// the window's focused component (the window itself when none has the focus).
void AnnouncePanel(QWidget& window, bool shown);

}  // namespace byteloom
