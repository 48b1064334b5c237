#include "field_model.h"

#include <algorithm>

namespace byteloom {

void FieldModel::SetText(const FieldText& text) {
  if (text == text_) return;
  text_ = text;
  anchor_ = caret_ = text_.size();
}

void FieldModel::SelectAll() {
  anchor_ = 0;
  caret_ = text_.size();
}

void FieldModel::Select(std::size_t anchor, std::size_t caret) {
  anchor_ = std::min(anchor, text_.size());
  caret_ = std::min(caret, text_.size());
}

std::size_t FieldModel::SelectionStart() const { return std::min(anchor_, caret_); }

std::size_t FieldModel::SelectionLength() const {
  return std::max(anchor_, caret_) - SelectionStart();
}

FieldText FieldModel::SelectedText() const {
  return text_.substr(SelectionStart(), SelectionLength());
}

void FieldModel::ReplaceSelection(const FieldText& text) {
  const std::size_t start = SelectionStart();
  text_.replace(start, SelectionLength(), text);
  anchor_ = caret_ = start + text.size();
}

void FieldModel::ApplyCharacter(KeyCode key) {
  if (key == kEnter) return;
  if (key == kBackspace) {
    if (SelectionLength() == 0 && caret_ > 0) {
      // A character beyond 16 bits (pasted) goes as a whole.
      const bool pair = caret_ > 1 && IsLowSurrogate(text_[caret_ - 1]) && IsHighSurrogate(text_[caret_ - 2]);
      anchor_ = caret_ - (pair ? 2 : 1);
    }
    ReplaceSelection({});
    return;
  }
  if (key > 0xFFFF) return;  // one UTF-16 unit per typed character
  if (InsertableLength(text_.size(), SelectionLength(), 1, maxLength_) == 1) {
    ReplaceSelection(FieldText(1, static_cast<char16_t>(key)));
  }
}

void FieldModel::Paste(const FieldText& text) {
  const std::size_t fits = WholeCharacterPrefix(
      text, InsertableLength(text_.size(), SelectionLength(), text.size(), maxLength_));
  if (fits > 0) ReplaceSelection(text.substr(0, fits));
}

FieldModel& ConverterModel::Field(FieldRole role) {
  switch (role) {
    case FieldRole::HexBigEndian:
      return hex;
    case FieldRole::HexLittleEndian:
      return hexLittleEndian;
    case FieldRole::Decimal:
      break;
  }
  return dec;
}

void ConverterModel::Type(FieldRole role, KeyCode key) {
  // The key goes by reference and comes back as 0 when the rule discards it.
  ApplyKeyRule(role, key, {Fields(), indicator, currentValue});
  if (key != 0) Field(role).ApplyCharacter(key);
}

void ConverterModel::Type(FieldRole role, const FieldText& keys) {
  for (const char16_t key : keys) Type(role, key);
}

}  // namespace byteloom
