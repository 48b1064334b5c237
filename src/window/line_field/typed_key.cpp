#include "line_field/typed_key.h"

#include "key_codes.h"

namespace byteloom {
namespace {

TypedKey Characters(char32_t code) { return {TypedKey::Kind::Characters, std::u32string(1, code)}; }

bool IsEditingKey(int key) {
  switch (key) {
    case Qt::Key_Delete:
    case Qt::Key_Insert:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      return true;
    default:
      return key >= Qt::Key_F1 && key <= Qt::Key_F35;
  }
}

// Ctrl with a letter or one of [ \ ] types the control code of that key,
// whatever text the platform attached (X11 sends the code, Qt Test the letter).
TypedKey ControlCharacter(int key) {
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return Characters(static_cast<char32_t>(key - Qt::Key_A + 1));
  switch (key) {
    case Qt::Key_BracketLeft:
      return Characters(kEscape);
    case Qt::Key_Backslash:
      return Characters(kFileSeparator);
    case Qt::Key_BracketRight:
      return Characters(kGroupSeparator);
    default:
      return {TypedKey::Kind::Nothing, {}};
  }
}

}  // namespace

TypedKey ClassifyKey(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
  if (IsEditingKey(key)) return {TypedKey::Kind::EditingKey, {}};

  if (modifiers.testFlag(Qt::AltModifier)) return {TypedKey::Kind::Nothing, {}};

  const bool control = modifiers.testFlag(Qt::ControlModifier);
  switch (key) {
    case Qt::Key_Backspace:
      return Characters(control ? kDelete : kBackspace);
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return Characters(control ? kLineFeed : kEnter);
    case Qt::Key_Escape:
      return Characters(kEscape);
    default:
      break;
  }

  if (control) return ControlCharacter(key);
  if (text.isEmpty()) return {TypedKey::Kind::Nothing, {}};
  const QList<uint> ucs4 = text.toUcs4();
  return {TypedKey::Kind::Characters, std::u32string(ucs4.begin(), ucs4.end())};
}

}  // namespace byteloom
