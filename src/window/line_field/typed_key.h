// What a key press types, as the character code the key rules expect.
#pragma once

#include <QKeyEvent>
#include <QString>

#include <string>

namespace byteloom {

struct TypedKey {
  enum class Kind {
    Characters,  // codes for the key rule, in order
    EditingKey,  // no character: the field handles the key itself (arrows, Delete, ...)
    Nothing,     // no character and nothing to do (a modifier, Alt or Ctrl with a digit, ...)
  };
  Kind kind;
  std::u32string codes;
};

TypedKey ClassifyKey(int key, Qt::KeyboardModifiers modifiers, const QString& text);
inline TypedKey ClassifyKey(const QKeyEvent& event) {
  return ClassifyKey(event.key(), event.modifiers(), event.text());
}

}  // namespace byteloom
