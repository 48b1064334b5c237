#include "field_editing.h"

namespace byteloom {

std::size_t WholeCharacterPrefix(const FieldText& text, std::size_t count) {
  if (count > 0 && count < text.size() && IsHighSurrogate(text[count - 1])) return count - 1;
  return count;
}

std::optional<Edit> TypingEdit(const EditTarget& target, KeyCode key) {
  if (key == kEnter) return std::nullopt;
  if (key == kBackspace) {
    if (target.selectionLength > 0) return Edit{target.selectionStart, target.selectionLength, {}};
    const std::size_t caret = target.selectionStart;
    if (caret == 0) return std::nullopt;
    const bool pair = caret > 1 && IsLowSurrogate(target.text[caret - 1]) &&
                      IsHighSurrogate(target.text[caret - 2]);
    const std::size_t width = pair ? 2 : 1;
    return Edit{caret - width, width, {}};
  }
  if (key > 0xFFFF) return std::nullopt;  // one UTF-16 unit per typed character
  if (InsertableLength(target.text.size(), target.selectionLength, 1, target.maxLength) != 1) {
    return std::nullopt;
  }
  return Edit{target.selectionStart, target.selectionLength,
              FieldText(1, static_cast<char16_t>(key))};
}

std::optional<Edit> PasteEdit(const EditTarget& target, const FieldText& pasted) {
  const std::size_t fits = WholeCharacterPrefix(
      pasted, InsertableLength(target.text.size(), target.selectionLength, pasted.size(),
                               target.maxLength));
  if (fits == 0) return std::nullopt;
  return Edit{target.selectionStart, target.selectionLength, pasted.substr(0, fits)};
}

}  // namespace byteloom
