#include "accessible/accessible_field.h"

#include <QFontMetrics>

#include <algorithm>

namespace byteloom {

void* AccessibleField::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  if (type == QAccessible::EditableTextInterface) {
    return static_cast<QAccessibleEditableTextInterface*>(this);
  }
  return QAccessibleWidget::interface_cast(type);
}

QAccessible::State AccessibleField::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.editable = true;
  state.selectableText = true;
  return state;
}

QString AccessibleField::text(QAccessible::Text kind) const {
  if (kind == QAccessible::Value) return field()->text();
  return QAccessibleWidget::text(kind);
}

int AccessibleField::Clamped(int offset) const { return std::clamp(offset, 0, characterCount()); }

bool AccessibleField::SelectionShows() const {
  // A field keeps its selection when the focus leaves (for the copy buttons)
  // but shows it only while focused; a reader that gathers the selections
  // around the focus would otherwise read out one the user cannot see.
  return field()->hasFocus() && field()->hasSelectedText();
}

void AccessibleField::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = 0;
  if (selectionIndex != 0 || !SelectionShows()) return;
  *startOffset = field()->selectionStart();
  *endOffset = field()->selectionEnd();
}

int AccessibleField::selectionCount() const { return SelectionShows() ? 1 : 0; }

void AccessibleField::addSelection(int startOffset, int endOffset) {
  setSelection(0, startOffset, endOffset);
}

void AccessibleField::removeSelection(int selectionIndex) {
  if (selectionIndex == 0) field()->deselect();
}

void AccessibleField::setSelection(int selectionIndex, int startOffset, int endOffset) {
  if (selectionIndex != 0) return;
  const int start = Clamped(startOffset);
  field()->setSelection(start, Clamped(endOffset) - start);
}

int AccessibleField::cursorPosition() const { return field()->cursorPosition(); }

void AccessibleField::setCursorPosition(int position) {
  field()->setCursorPosition(Clamped(position));
}

QString AccessibleField::text(int startOffset, int endOffset) const {
  const int start = Clamped(startOffset);
  // An end of -1 stands for the end of the text.
  const int end = endOffset < 0 ? characterCount() : Clamped(endOffset);
  return end > start ? field()->text().mid(start, end - start) : QString();
}

int AccessibleField::characterCount() const { return static_cast<int>(field()->text().size()); }

QRect AccessibleField::characterRect(int offset) const {
  if (offset < 0 || offset >= characterCount()) return {};
  const QString content = field()->text();
  const QFontMetrics metrics(field()->font());
  // TOOLKIT-MIMIC(measured on Qt 6.4): the caret lies in the middle of
  // QLineEdit's cursor rectangle.
  // Measured from the caret, whose place already holds the field's margins and scrolling.
  const int caret = field()->cursorPosition();
  const int x = field()->CaretRect().center().x() +
                metrics.horizontalAdvance(content.left(offset)) -
                metrics.horizontalAdvance(content.left(caret));
  const QRect local(x, field()->CaretRect().top(),
                    metrics.horizontalAdvance(content.mid(offset, 1)), metrics.height());
  return {field()->mapToGlobal(local.topLeft()), local.size()};
}

int AccessibleField::offsetAtPoint(const QPoint& point) const {
  const QPoint local = field()->mapFromGlobal(point);
  if (!field()->rect().contains(local)) return -1;
  return field()->cursorPositionAt(local);
}

void AccessibleField::scrollToSubstring(int startIndex, int endIndex) {
  // TOOLKIT-MIMIC(measured on Qt 6.4): QLineEdit scrolls to its caret.
  // Moving the caret is what scrolls a line edit.
  field()->setCursorPosition(Clamped(endIndex));
  field()->setCursorPosition(Clamped(startIndex));
}

QString AccessibleField::attributes(int offset, int* startOffset, int* endOffset) const {
  // The field draws its whole text alike: one run, without attributes of its own.
  static_cast<void>(offset);
  *startOffset = 0;
  *endOffset = characterCount();
  return {};
}

void AccessibleField::deleteText(int startOffset, int endOffset) {
  setSelection(0, startOffset, endOffset);
  if (field()->hasSelectedText()) field()->del();
}

void AccessibleField::insertText(int offset, const QString& text) {
  field()->setCursorPosition(Clamped(offset));
  field()->PasteText(text);
}

void AccessibleField::replaceText(int startOffset, int endOffset, const QString& text) {
  setSelection(0, startOffset, endOffset);
  field()->PasteText(text);
}

}  // namespace byteloom
