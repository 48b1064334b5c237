#include "widgets/line_field.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include <algorithm>
#include <string_view>

#include "look/readable_colour.h"
#include "widgets/rejection_note.h"
#include "widgets/typed_key.h"

namespace byteloom {
namespace {

constexpr int kLineEditInnerMargin = 2;

bool IsDark(const QColor& colour) { return colour.lightness() < 128; }

// Red that reads on the field's background, light or dark.
QColor RejectedTextColour(const QColor& base) {
  return IsDark(base) ? QColor(255, 110, 110) : QColor(200, 0, 0);
}

// Ctrl+Z, Ctrl+X, Ctrl+C, Ctrl+V and Ctrl+A type control characters, which the
// key rules discard; the context menu names only the shortcuts that work here.
QKeySequence WorkingShortcut(const QString& caption) {
  if (caption == QLineEdit::tr("Cu&t")) return QKeySequence(Qt::SHIFT | Qt::Key_Delete);
  if (caption == QLineEdit::tr("&Copy")) return QKeySequence(Qt::CTRL | Qt::Key_Insert);
  if (caption == QLineEdit::tr("&Paste")) return QKeySequence(Qt::SHIFT | Qt::Key_Insert);
  return {};
}

// The clipboard's text as the UTF-8 bytes its owner sent, where it offers
// them as "text/plain;charset=utf-8" (GTK and Qt programs, every Wayland
// client): Qt hands those over as they are. Plain "text/plain" is decoded into
// a QString first, twice the bytes again, for a field that keeps 20 characters.
QByteArray ClipboardUtf8(const QMimeData& data) {
  return data.data(QStringLiteral("text/plain;charset=utf-8"));
}

}  // namespace

LineField::LineField(QWidget* parent) : QLineEdit(parent), focusedPalette_(palette()) {
  setFrame(false);
  // QLineEdit keeps 2 px of its own on either side; the text starts at the
  // field's left edge so that 16 digits of 7 px fill the 113 px field unscrolled.
  setTextMargins(-kLineEditInnerMargin, 0, -kLineEditInnerMargin, 0);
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
  if (replacement != QLineEdit::text()) setText(replacement);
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
  const QByteArray utf8 = ClipboardUtf8(*data);
  FieldText pastable;
  if (!utf8.isEmpty()) {
    pastable = PastableTextFromUtf8(std::string_view(utf8.constData(), utf8.size()), PasteRoom(target));
  } else if (data->hasText()) {
    const QString text = data->text();
    pastable = PastableText(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                                static_cast<std::size_t>(text.size())),
                            PasteRoom(target));
  }
  Apply(PasteEdit(target, pastable));
}

void LineField::MarkRejected(const FieldText& note) {
  if (!rejected_) descriptionBeforeRejection_ = accessibleDescription();
  rejected_ = true;
  setAccessibleDescription(RejectionNoteText(note));
  UpdatePalette();
}

void LineField::ClearRejection() {
  if (!rejected_) return;
  rejected_ = false;
  setAccessibleDescription(descriptionBeforeRejection_);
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
  // QLineEdit deselects on losing the focus except to another window; the
  // field keeps its selection whatever took the focus.
  QFocusEvent keepSelection(QEvent::FocusOut, event->reason() == Qt::PopupFocusReason
                                                  ? Qt::PopupFocusReason
                                                  : Qt::ActiveWindowFocusReason);
  QLineEdit::focusOutEvent(&keepSelection);
  ShowSelection(event->reason() == Qt::PopupFocusReason);
}

void LineField::ShowSelection(bool shown) {
  selectionShown_ = shown;
  UpdatePalette();
}

void LineField::UpdatePalette() {
  QPalette palette = focusedPalette_;
  for (const auto group : {QPalette::Active, QPalette::Inactive}) {
    if (rejected_) {
      // A selected rejected text is drawn inverted, in the ground's colour on
      // red, so the mark shows and the selection stands out from the field.
      const QColor base = focusedPalette_.color(group, QPalette::Base);
      const QColor red = RejectedTextColour(base);
      const SelectionColours selected = MarkedSelectionColours(red, base);
      palette.setColor(group, QPalette::Text, red);
      palette.setColor(group, QPalette::HighlightedText, selected.text);
      palette.setColor(group, QPalette::Highlight, selected.ground);
    }
    if (!selectionShown_) {
      palette.setColor(group, QPalette::Highlight, palette.color(group, QPalette::Base));
      palette.setColor(group, QPalette::HighlightedText, palette.color(group, QPalette::Text));
    }
  }
  setPalette(palette);
}

void LineField::mousePressEvent(QMouseEvent* event) {
  QLineEdit::mousePressEvent(event);
  if (event->button() == Qt::LeftButton) leftPressedInside_ = true;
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
  if (event->button() != Qt::LeftButton) return;
  const bool click = leftPressedInside_ && rect().contains(event->position().toPoint());
  leftPressedInside_ = false;
  if (click) emit Click(this);
}

void LineField::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  // QLineEdit's actions are known only by their captions (Qt gives them no names).
  const QString pasteCaption = QLineEdit::tr("&Paste");
  for (QAction* action : menu->actions()) {
    const QString caption = action->text().section(QLatin1Char('\t'), 0, 0);
    const QKeySequence shortcut = WorkingShortcut(caption);
    action->setText(shortcut.isEmpty() ? caption
                                       : caption + QLatin1Char('\t') +
                                             shortcut.toString(QKeySequence::NativeText));
    if (caption != pasteCaption) continue;
    // The menu's own paste would ignore the field's limit and insert every character.
    action->disconnect(this);
    connect(action, &QAction::triggered, this, [this] { PasteFrom(QClipboard::Clipboard); });
  }
  menu->popup(event->globalPos());
}

}  // namespace byteloom
