#include "line_field.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

#include <algorithm>

#include "key_character.h"
#include "key_rules.h"

namespace byteloom {
namespace {

constexpr int kLineEditInnerMargin = 2;

}  // namespace

LineField::LineField(QWidget* parent) : QLineEdit(parent), focusedPalette_(palette()) {
  setFrame(false);
  // QLineEdit keeps 2 px of its own on either side; the text starts at the
  // field's left edge so that 16 digits of 7 px fill the 113 px field unscrolled.
  setTextMargins(-kLineEditInnerMargin, 0, -kLineEditInnerMargin, 0);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);  // as the labels' text, not centred
  setAcceptDrops(false);
  showSelection(false);
}

void LineField::setSelStart(int start) { setCursorPosition(std::min(start, static_cast<int>(text().size()))); }

void LineField::setSelLength(int length) {
  const int start = hasSelectedText() ? selectionStart() : cursorPosition();
  const int end = std::min(start + length, static_cast<int>(text().size()));
  setSelection(start, end - start);
}

FieldText LineField::Text() const { return text().toStdU16String(); }

void LineField::SetText(const FieldText& text) {
  const QString replacement = QString::fromStdU16String(text);
  if (replacement != QLineEdit::text()) setText(replacement);
}

void LineField::typeCharacter(char32_t code) {
  char32_t key = code;
  emit KeyPress(this, key);
  if (key != 0) applyCharacter(key);
}

void LineField::applyCharacter(char32_t code) {
  if (code == kEnter) return;  // a single-line field adds nothing for Enter
  if (code == kBackspace) {
    backspace();
    return;
  }
  const QString typed = QString::fromUcs4(&code, 1);
  if (InsertableLength(text().size(), selectedText().size(), typed.size(), maxInputLength_) ==
      static_cast<std::size_t>(typed.size())) {
    insert(typed);
  }
}

void LineField::pasteText(const QString& text) {
  const FieldText pasted = text.toStdU16String();
  const std::size_t fits = WholeCharacterPrefix(
      pasted, InsertableLength(QLineEdit::text().size(), selectedText().size(), pasted.size(),
                               maxInputLength_));
  if (fits > 0) insert(text.left(static_cast<qsizetype>(fits)));
}

void LineField::pasteFrom(QClipboard::Mode mode) {
  pasteText(QGuiApplication::clipboard()->text(mode));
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
      for (const char32_t code : typed.codes) typeCharacter(code);
      return;
    case TypedKey::Kind::EditingKey:
      if (event->matches(QKeySequence::Paste)) {
        pasteFrom(QClipboard::Clipboard);  // Shift+Insert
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
    for (const uint code : committed.toUcs4()) typeCharacter(code);
    event->accept();
    return;
  }
  QLineEdit::inputMethodEvent(event);
}

void LineField::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  showSelection(true);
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
  showSelection(event->reason() == Qt::PopupFocusReason);
}

void LineField::showSelection(bool shown) {
  if (shown) {
    setPalette(focusedPalette_);
    return;
  }
  QPalette hidden = focusedPalette_;
  for (const auto group : {QPalette::Active, QPalette::Inactive}) {
    hidden.setColor(group, QPalette::Highlight, focusedPalette_.color(group, QPalette::Base));
    hidden.setColor(group, QPalette::HighlightedText, focusedPalette_.color(group, QPalette::Text));
  }
  setPalette(hidden);
}

void LineField::mousePressEvent(QMouseEvent* event) {
  QLineEdit::mousePressEvent(event);
  if (event->button() == Qt::LeftButton) leftPressedInside_ = true;
}

void LineField::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
    // The platform's own paste of the selected text, held to MaxLength.
    deselect();
    pasteFrom(QClipboard::Selection);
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
  // The menu's own paste ignores MaxLength; its action is known by QLineEdit's own caption.
  const QString pasteCaption = QLineEdit::tr("&Paste");
  for (QAction* action : menu->actions()) {
    if (action->text().section(QLatin1Char('\t'), 0, 0) != pasteCaption) continue;
    action->disconnect(this);
    connect(action, &QAction::triggered, this, [this] { pasteFrom(QClipboard::Clipboard); });
  }
  menu->popup(event->globalPos());
}

}  // namespace byteloom
