// The entry fields as a screen reader reads them: Qt's own interface for a
// line edit reports every run of text attributes as empty (start and end at
// the offset asked about), and a reader that builds the line from those runs
// drops its last character. This one reports the whole text as one run.
#pragma once

#include <QAccessibleWidget>

#include "line_field/line_field.h"

namespace byteloom {

class AccessibleField : public QAccessibleWidget,
                        public QAccessibleTextInterface,
                        public QAccessibleEditableTextInterface {
 public:
  explicit AccessibleField(LineField* field)
      : QAccessibleWidget(field, QAccessible::EditableText) {}

  void* interface_cast(QAccessible::InterfaceType type) override;
  QAccessible::State state() const override;
  QString text(QAccessible::Text kind) const override;

  // QAccessibleTextInterface
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
  int selectionCount() const override;
  void addSelection(int startOffset, int endOffset) override;
  void removeSelection(int selectionIndex) override;
  void setSelection(int selectionIndex, int startOffset, int endOffset) override;
  int cursorPosition() const override;
  void setCursorPosition(int position) override;
  QString text(int startOffset, int endOffset) const override;
  int characterCount() const override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int startIndex, int endIndex) override;
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

  // QAccessibleEditableTextInterface: text given by a screen reader arrives
  // as a paste does, through the field's paste rule.
  void deleteText(int startOffset, int endOffset) override;
  void insertText(int offset, const QString& text) override;
  void replaceText(int startOffset, int endOffset, const QString& text) override;

 private:
  LineField* field() const { return static_cast<LineField*>(widget()); }
  bool SelectionShows() const;
  // An offset held to the text, as the field's own calls expect.
  int Clamped(int offset) const;
};

}  // namespace byteloom
