#include "line_field/field_menu.h"

#include <QAction>
#include <QKeySequence>
#include <QLineEdit>
#include <QString>

namespace byteloom {
namespace {

// TOOLKIT-MIMIC(measured on Qt 6.4): QLineEdit's own menu, known by its captions.
// Qt 6.4's QLineEdit leaves its menu's actions without object names (later
// versions name them "edit-cut", "edit-copy", ...), so they are known here by
// their translated captions.
QString CutCaption() { return QLineEdit::tr("Cu&t"); }
QString CopyCaption() { return QLineEdit::tr("&Copy"); }
QString PasteCaption() { return QLineEdit::tr("&Paste"); }

// Ctrl+Z, Ctrl+X, Ctrl+C, Ctrl+V and Ctrl+A type control characters, which the
// key rules discard; the menu names only the shortcuts that work here.
QKeySequence WorkingShortcut(const QString& caption) {
  if (caption == CutCaption()) return QKeySequence(Qt::SHIFT | Qt::Key_Delete);
  if (caption == CopyCaption()) return QKeySequence(Qt::CTRL | Qt::Key_Insert);
  if (caption == PasteCaption()) return QKeySequence(Qt::SHIFT | Qt::Key_Insert);
  return {};
}

}  // namespace

void AdaptFieldMenu(QMenu& menu, QObject& field, const std::function<void()>& paste) {
  const QString pasteCaption = PasteCaption();
  for (QAction* action : menu.actions()) {
    const QString caption = action->text().section(QLatin1Char('\t'), 0, 0);
    const QKeySequence shortcut = WorkingShortcut(caption);
    action->setText(shortcut.isEmpty() ? caption
                                       : caption + QLatin1Char('\t') +
                                             shortcut.toString(QKeySequence::NativeText));
    if (caption != pasteCaption) continue;
    // TOOLKIT-MIMIC(measured on Qt 6.4): the menu's paste is connected to the field itself.
    // The menu's own paste would ignore the field's limit and insert every character.
    action->disconnect(&field);
    QObject::connect(action, &QAction::triggered, &field, paste);
  }
}

void StartOnFirstItem(QMenu& menu) {
  for (QAction* action : menu.actions()) {
    if (action->isEnabled() && action->isVisible() && !action->isSeparator()) {
      menu.setActiveAction(action);
      return;
    }
  }
}

}  // namespace byteloom
