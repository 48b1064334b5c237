// A single-line entry field that behaves as the converter expects:
// - every typed character goes to the KeyPress signal before the field acts,
//   and a character set to 0 there never reaches the field;
// - MaxLength limits only what the user types or pastes, never what the
//   program writes;
// - the selection survives the loss of focus and re-activation of the window,
//   and shows only while the field has the focus;
// - gaining the focus by Tab, Backtab or from code selects the whole text;
// - a left press and release inside the field raise Click.
#pragma once

#include <QClipboard>
#include <QLineEdit>
#include <QPalette>

#include "entry_field.h"

namespace byteloom {

class LineField : public QLineEdit, public EntryField {
  Q_OBJECT

 public:
  explicit LineField(QWidget* parent = nullptr);

  void setMaxInputLength(int length) { maxInputLength_ = length; }
  int maxInputLength() const { return maxInputLength_; }

  // The steps the window's handlers are made of.
  void focusField() { setFocus(Qt::OtherFocusReason); }
  void setSelStart(int start);
  void setSelLength(int length);
  // Types one character as the keyboard would: key rule first, then the field.
  void typeCharacter(char32_t code);
  // Inserts text that bypasses the key rule, cut to what MaxLength still allows.
  void pasteText(const QString& text);

  FieldText Text() const override;
  void SetText(const FieldText& text) override;
  void SelectAll() override { selectAll(); }

 signals:
  void KeyPress(QObject* Sender, char32_t& Key);
  void Click(QObject* Sender);

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void applyCharacter(char32_t code);
  void pasteFrom(QClipboard::Mode mode);
  void showSelection(bool shown);

  int maxInputLength_ = 32767;
  bool leftPressedInside_ = false;
  QPalette focusedPalette_;
};

}  // namespace byteloom
