#include "line_field/line_field.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

#include <algorithm>

#include "look/colours/field_palette.h"
#include "screen_reader/announcements.h"
#include "line_field/field_clipboard.h"
#include "line_field/field_menu.h"
#include "line_field/focus_line.h"
#include "line_field/rejection_mark.h"
#include "spoken/spoken_results.h"
#include "screen_reader/screen_reader_events.h"
#include "line_field/typed_key.h"

namespace byteloom {
namespace {

// TOOLKIT-MIMIC(measured on Qt 6.4): QLineEdit's private margin.
// QLineEdit keeps this many pixels of its own on either side of the text.
constexpr int kLineEditInnerMargin = 2;

}  // namespace

LineField::LineField(QWidget* parent) : QLineEdit(parent), focusedPalette_(palette()) {
  setFrame(false);
  // TOOLKIT-MIMIC(measured on Qt 6.4): QLineEdit's inner margins and the
  // pixel it keeps for the caret.
  // The text starts at the field's left edge, so that 16 digits of 7 px fill
  // the 113 px field unscrolled. QLineEdit also counts a pixel for the caret
  // behind the text: with one pixel more on the right, the 16 digits fit, and a
  // text that fits is always drawn from its first character, whatever the field
  // scrolled to for a wider text before.
  setTextMargins(-kLineEditInnerMargin, 0, -kLineEditInnerMargin - 1, 0);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);  // as the labels' text, not centred
  setAcceptDrops(false);
  connect(this, &QLineEdit::textChanged, this, &LineField::ClearRejection);
  ShowSelection(false);
}

void LineField::SetSelStart(int start) { setCursorPosition(std::min(start, static_cast<int>(text().size()))); }

void LineField::SetSelLength(int length) {
  const int start = hasSelectedText() ? selectionStart() : cursorPosition();
  const int end = std::min(start + length, static_cast<int>(text().size()));
  setSelection(start, end - start);
}

FieldText LineField::FieldContent() const { return text().toStdU16String(); }

void LineField::ReplaceContent(const FieldText& text) {
  const QString replacement = QString::fromStdU16String(text);
  if (replacement == QLineEdit::text()) return;
  // Only a commit rewrites a field: the focused one's new text is read with
  // the selection of it that follows.
  if (hasFocus()) {
    RewriteQuietly(*this, [this, &replacement] { setText(replacement); });
  } else {
    setText(replacement);
  }
}

EditTarget LineField::Target(const FieldText& content) const {
  const bool selected = hasSelectedText();
  return {content, static_cast<std::size_t>(selected ? selectionStart() : cursorPosition()),
          static_cast<std::size_t>(selected ? selectedText().size() : 0), maxInputLength_};
}

void LineField::Apply(const std::optional<Edit>& edit) {
  if (!edit) return;
  // insert() replaces the selection and leaves the caret behind what it put in.
  setSelection(static_cast<int>(edit->start), static_cast<int>(edit->length));
  insert(QString::fromStdU16String(edit->replacement));
}

void LineField::TypeCharacter(KeyCode code) {
  KeyCode key = code;
  emit KeyPress(this, key);
  if (key == 0) return;
  const FieldText content = FieldContent();
  Apply(TypingEdit(Target(content), key));
}

void LineField::PasteText(const QString& text) {
  const FieldText content = FieldContent();
  Apply(PasteEdit(Target(content), text.toStdU16String()));
}

void LineField::PasteFrom(QClipboard::Mode mode) {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData(mode);
  if (data == nullptr) return;
  const FieldText content = FieldContent();
  const EditTarget target = Target(content);
  Apply(PasteEdit(target, PastableClipboardText(*data, PasteRoom(target))));
}

void LineField::MarkRejected(const FieldRejection& rejection) {
  if (!rejected_) {
    descriptionBeforeRejection_ = accessibleDescription();
    toolTipBeforeRejection_ = toolTip();
  }
  rejected_ = true;
  const QString said = RejectionNoteText(rejection);
  setAccessibleDescription(said);
  setToolTip(said + QLatin1Char('\n') + toolTipBeforeRejection_);
  UpdatePalette();
}

void LineField::SetHelpText(const QString& text) {
  if (!rejected_) {
    setToolTip(text);
    return;
  }
  toolTipBeforeRejection_ = text;
  // While marked, the description is the note.
  setToolTip(accessibleDescription() + QLatin1Char('\n') + text);
}

void LineField::AnnounceResult(const CommitResult& result) {
  // A rejection is the news the user must hear before anything else.
  Announce(*this, CommitAnnouncement(result),
           result.rejected ? Urgency::Assertive : Urgency::Polite);
  emit Committed();
}

void LineField::ClearRejection() {
  if (!rejected_) return;
  rejected_ = false;
  setAccessibleDescription(descriptionBeforeRejection_);
  setToolTip(toolTipBeforeRejection_);
  UpdatePalette();
}

bool LineField::event(QEvent* event) {
  // QLineEdit drops the selection of an unfocused field when the window is
  // activated again; the selection has to outlive that.
  if (event->type() == QEvent::WindowActivate) return QWidget::event(event);
  return QLineEdit::event(event);
}

void LineField::keyPressEvent(QKeyEvent* event) {
  const TypedKey typed = ClassifyKey(*event);
  event->accept();
  switch (typed.kind) {
    case TypedKey::Kind::Characters:
      for (const char32_t code : typed.codes) TypeCharacter(code);
      return;
    case TypedKey::Kind::EditingKey:
      if (event->matches(QKeySequence::Paste)) {
        PasteFrom(QClipboard::Clipboard);  // Shift+Insert
      } else {
        QLineEdit::keyPressEvent(event);
      }
      return;
    case TypedKey::Kind::Nothing:
      return;
  }
}

void LineField::inputMethodEvent(QInputMethodEvent* event) {
  // Committed text goes through the key rule character by character;
  // the field shows the pre-edit text as usual.
  const QString committed = event->commitString();
  if (!committed.isEmpty() || event->replacementLength() != 0) {
    QInputMethodEvent preeditOnly(event->preeditString(), event->attributes());
    QLineEdit::inputMethodEvent(&preeditOnly);
    for (const uint code : committed.toUcs4()) TypeCharacter(code);
    event->accept();
    return;
  }
  QLineEdit::inputMethodEvent(event);
}

void LineField::focusInEvent(QFocusEvent* event) {
  // TOOLKIT-MIMIC(measured on Qt 6.4): the order of QLineEdit's focus
  // handling and Qt's focus event.
  // Qt tells screen readers of the new focus only after this handler, which
  // moves the caret and selects.
  TellFocusFirst(*this);
  QLineEdit::focusInEvent(event);
  ShowSelection(true);
  switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason:
      selectAll();
      break;
    default:  // a press on the field, the window's return, a closed popup
      break;
  }
}

void LineField::focusOutEvent(QFocusEvent* event) {
  // TOOLKIT-MIMIC(measured on Qt 6.4): how QLineEdit treats each reason for losing the focus.
  // QLineEdit deselects on losing the focus except to another window; the
  // field keeps its selection whatever took the focus.
  QFocusEvent keepSelection(QEvent::FocusOut, event->reason() == Qt::PopupFocusReason
                                                  ? Qt::PopupFocusReason
                                                  : Qt::ActiveWindowFocusReason);
  QLineEdit::focusOutEvent(&keepSelection);
  ShowSelection(event->reason() == Qt::PopupFocusReason);
}

void LineField::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  if (rejected_) PaintRejectionMark(*this, TextLeft(), ShownTextWidth());
  if (hasFocus()) PaintFocusLine(*this);
}

int LineField::TextLeft() const {
  return contentsRect().left() + textMargins().left() + kLineEditInnerMargin;
}

int LineField::ShownTextWidth() const {
  // A text wider than the field covers all of it, however far it is scrolled.
  return std::min(fontMetrics().horizontalAdvance(text()), width() - TextLeft());
}

void LineField::ShowSelection(bool shown) {
  selectionShown_ = shown;
  UpdatePalette();
}

void LineField::UpdatePalette() {
  setPalette(FieldPalette(focusedPalette_, rejected_, selectionShown_));
}

void LineField::mousePressEvent(QMouseEvent* event) {
  QLineEdit::mousePressEvent(event);
  click_.Press(*event);
}

void LineField::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
    // The platform's own paste of the selected text, held to MaxLength.
    deselect();
    PasteFrom(QClipboard::Selection);
    event->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
  if (click_.Release(*event, *this)) emit Click(this);
}

void LineField::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  AdaptFieldMenu(*menu, *this, [this] { PasteFrom(QClipboard::Clipboard); });
  menu->popup(event->globalPos());
  if (event->reason() == QContextMenuEvent::Keyboard) StartOnFirstItem(*menu);
}

}  // namespace byteloom
