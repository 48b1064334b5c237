#include "key_rules.h"

#include <optional>

#include "field_forms.h"

namespace byteloom {
namespace {

// A hexadecimal field is widened and written back in the user's own letter
// case, then read in its byte order.
FieldReading ReadWidenedHex(FieldRole role, EntryField& field) {
  const FieldText text = WidenedHex(role, field.FieldContent());
  field.ReplaceContent(text);
  const std::optional<std::int64_t> value = HexFieldValue(role, ToParseText(text));
  return {value.value_or(0), !value.has_value(), RejectionReason::NotANumber};
}

FieldReading ReadField(FieldRole role, EntryField& field) {
  if (role == FieldRole::Decimal) return ReadDecimalText(field.FieldContent());
  return ReadWidenedHex(role, field);
}

}  // namespace

void ApplyKeyRule(FieldRole role, KeyCode& key, const KeyRuleTarget& target) {
  if (key == kEnter) {
    Commit(role, target.fields, target.currentValue);
  } else if (key == kBackspace || IsNotationCharacter(role, key)) {
    // Set before the field acts, so a character a full field refuses still counts.
    target.indicator.ShowDirection(DirectionTypedFrom(role));
  } else {
    key = 0;
  }
}

void Commit(FieldRole role, const EntryFields& fields, std::int64_t& currentValue) {
  EntryField& committed = fields.Of(role);
  const FieldReading reading = ReadField(role, committed);
  currentValue = reading.value;
  for (const FieldRole other : kFieldRoles) {
    if (other != role) {
      fields.Of(other).ReplaceContent(ShownForm(other, currentValue));
    }
  }
  committed.SelectWholeContent();
  if (reading.rejected) committed.MarkRejected({role, reading.reason});
  committed.AnnounceResult({role, currentValue, reading.rejected, reading.reason});
}

}  // namespace byteloom
