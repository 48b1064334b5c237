// A single-line entry field that behaves as the converter expects:
// - every typed character goes to the KeyPress signal before the field acts,
//   and a character set to 0 there never reaches the field;
// - MaxLength limits only what the user types or pastes, never what the
//   program writes;
// - the selection survives the loss of focus and re-activation of the window,
//   and shows only while the field has the focus;
// - gaining the focus by Tab, Backtab or from code selects the whole text;
// - a left press and release inside the field raise Click;
// - a paste drops the characters that would show one text and hold another,
//   and reads no more of the clipboard than the field can take;
// - a text that a commit rejected shows in red, with a wavy line under it,
//   until it changes;
// - while it has the keyboard focus a line along its bottom edge says so;
// - screen readers hear of its focus before its selection, and of each
//   commit's result once.
#pragma once

#include <QClipboard>
#include <QLineEdit>
#include <QPalette>

#include <cstddef>
#include <optional>

#include "entry_field.h"
#include "widgets/left_click.h"

namespace byteloom {

// QLineEdit's own default limit, until the builder sets the field's.
inline constexpr std::size_t kQLineEditMaxLength = 32767;

class LineField : public QLineEdit, public EntryField {
  Q_OBJECT

 public:
  explicit LineField(QWidget* parent = nullptr);

  void SetMaxInputLength(std::size_t length) { maxInputLength_ = length; }
  std::size_t MaxInputLength() const { return maxInputLength_; }

  // The steps the window's handlers are made of.
  void FocusField() { setFocus(Qt::OtherFocusReason); }
  void SetSelStart(int start);
  void SetSelLength(int length);
  // Types one character as the keyboard would: key rule first, then the field.
  void TypeCharacter(KeyCode code);
  // Inserts text that bypasses the key rule, cut to what MaxLength still allows.
  void PasteText(const QString& text);

  FieldText FieldContent() const override;
  void ReplaceContent(const FieldText& text) override;
  void SelectWholeContent() override { selectAll(); }
  // The text turns red over a wavy line, and the accessible description and
  // the first line of the tooltip carry the note, until the text next changes.
  void MarkRejected(const FieldRejection& rejection) override;
  bool IsMarkedRejected() const { return rejected_; }
  // The tooltip's text, beneath the rejection note while the text is marked.
  void SetHelpText(const QString& text);
  void AnnounceResult(const CommitResult& result) override;
  // Where the caret is drawn, in the field's coordinates.
  QRect CaretRect() const { return cursorRect(); }

 signals:
  void KeyPress(QObject* Sender, byteloom::KeyCode& Key);
  void Click(QObject* Sender);
  // A commit in this field has set the value the three fields show.
  void Committed();

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  EditTarget Target(const FieldText& content) const;
  void Apply(const std::optional<Edit>& edit);
  void PasteFrom(QClipboard::Mode mode);
  void ClearRejection();
  void ShowSelection(bool shown);
  void UpdatePalette();
  // Where the text starts while it is not scrolled, and how much of the
  // field's width it covers from there.
  int TextLeft() const;
  int ShownTextWidth() const;

  std::size_t maxInputLength_ = kQLineEditMaxLength;
  LeftClick click_;
  bool selectionShown_ = false;
  bool rejected_ = false;
  QString descriptionBeforeRejection_;
  QString toolTipBeforeRejection_;
  QPalette focusedPalette_;
};

}  // namespace byteloom
