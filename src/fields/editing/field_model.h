// The three entry fields and the indicator without a window: what the tests
// and the fuzzer drive, and the reference for how the real fields behave.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "entry_field.h"
#include "field_editing.h"
#include "key_rules.h"

namespace byteloom {

class FieldModel : public EntryField {
 public:
  explicit FieldModel(std::size_t maxLength) : maxLength_(maxLength) {}

  FieldText FieldContent() const override { return text_; }
  // Any text other than the one held leaves the caret at its end.
  void ReplaceContent(const FieldText& text) override;
  void SelectWholeContent() override;
  void MarkRejected(const FieldRejection& rejection) override { rejection_ = rejection; }
  // The last rejected commit's rejection; none once the text has changed.
  const std::optional<FieldRejection>& Rejection() const { return rejection_; }
  void AnnounceResult(const CommitResult& result) override { announcements_.push_back(result); }
  // Every result announced by this field's commits, oldest first.
  const std::vector<CommitResult>& Announcements() const { return announcements_; }

  void Select(std::size_t anchor, std::size_t caret);
  std::size_t SelectionStart() const;
  std::size_t SelectionLength() const;
  FieldText SelectedText() const;
  std::size_t MaxLength() const { return maxLength_; }

  // What the field does with a character its key rule let through.
  void ApplyCharacter(KeyCode key);
  // Text that arrives without the key rule (a paste), cut to what still fits.
  void Paste(const FieldText& text);

 private:
  EditTarget Target() const;
  void Apply(const std::optional<Edit>& edit);
  void SetText(FieldText text);

  FieldText text_;
  std::optional<FieldRejection> rejection_;
  std::vector<CommitResult> announcements_;
  std::size_t anchor_ = 0;
  std::size_t caret_ = 0;
  std::size_t maxLength_;
};

class IndicatorModel : public DirectionIndicator {
 public:
  void ShowDirection(Direction direction) override { direction_ = direction; }
  FieldText Caption() const { return CaptionOf(direction_); }

 private:
  Direction direction_ = Direction::None;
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
