// The three entry fields and the indicator without a window: what the tests
// and the fuzzer drive, and the reference for how the real fields behave.
#pragma once

#include <cstddef>
#include <cstdint>

#include "entry_field.h"
#include "key_rules.h"

namespace byteloom {

class FieldModel : public EntryField {
 public:
  explicit FieldModel(std::size_t maxLength) : maxLength_(maxLength) {}

  FieldText Text() const override { return text_; }
  // Writing the text the field already holds changes nothing; any other text
  // leaves the caret at its end.
  void SetText(const FieldText& text) override;
  void SelectAll() override;

  void Select(std::size_t anchor, std::size_t caret);
  std::size_t SelectionStart() const;
  std::size_t SelectionLength() const;
  FieldText SelectedText() const;
  std::size_t MaxLength() const { return maxLength_; }

  // What the field does with a character its key rule let through: Backspace
  // deletes, Enter adds nothing, anything else is inserted if it fits.
  void ApplyCharacter(KeyCode key);
  // Text that arrives without the key rule (a paste), cut to what still fits.
  void Paste(const FieldText& text);

 private:
  void ReplaceSelection(const FieldText& text);

  FieldText text_;
  std::size_t anchor_ = 0;
  std::size_t caret_ = 0;
  std::size_t maxLength_;
};

class IndicatorModel : public DirectionIndicator {
 public:
  void SetCaption(const FieldText& caption) override { caption_ = caption; }
  const FieldText& Caption() const { return caption_; }

 private:
  FieldText caption_;
};

// The converter as a whole: three fields, the indicator and the current value.
class ConverterModel {
 public:
  // One typed character into a field: the key rule first, then the field.
  void Type(FieldRole role, KeyCode key);
  void Type(FieldRole role, const FieldText& keys);

  FieldModel& Field(FieldRole role);
  EntryFields Fields() { return {dec, hex, hexLittleEndian}; }

  FieldModel dec{MaxLength(FieldRole::Decimal)};
  FieldModel hex{MaxLength(FieldRole::HexBigEndian)};
  FieldModel hexLittleEndian{MaxLength(FieldRole::HexLittleEndian)};
  IndicatorModel indicator;
  std::int64_t currentValue = 0;
};

}  // namespace byteloom
