#include "field_model.h"

#include <algorithm>
#include <utility>

namespace byteloom {

void FieldModel::SetText(FieldText text) {
  if (text == text_) return;
  text_ = std::move(text);
  rejection_.reset();
}

void FieldModel::ReplaceContent(const FieldText& text) {
  if (text == text_) return;
  SetText(text);
  anchor_ = caret_ = text_.size();
}

void FieldModel::SelectWholeContent() {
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

EditTarget FieldModel::Target() const {
  return {text_, SelectionStart(), SelectionLength(), maxLength_};
}

void FieldModel::Apply(const std::optional<Edit>& edit) {
  if (!edit) return;
  SetText(FieldText(text_).replace(edit->start, edit->length, edit->replacement));
  anchor_ = caret_ = edit->start + edit->replacement.size();
}

void FieldModel::ApplyCharacter(KeyCode key) { Apply(TypingEdit(Target(), key)); }

void FieldModel::Paste(const FieldText& text) { Apply(PasteEdit(Target(), text)); }

FieldModel& ConverterModel::Field(FieldRole role) {
  return ByRole(role, dec, hex, hexLittleEndian);
}

void ConverterModel::Type(FieldRole role, KeyCode key) {
  ApplyKeyRule(role, key, {Fields(), indicator, currentValue});
  if (key != 0) Field(role).ApplyCharacter(key);
}

void ConverterModel::Type(FieldRole role, const FieldText& keys) {
  for (const char16_t key : keys) Type(role, key);
}

}  // namespace byteloom
