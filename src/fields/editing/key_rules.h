// The key rules of the three entry fields and the commit that Enter sets off.
#pragma once

#include <cstdint>

#include "entry_field.h"
#include "field_role.h"

namespace byteloom {

struct KeyRuleTarget {
  EntryFields fields;
  DirectionIndicator& indicator;
  std::int64_t& currentValue;
};

// Runs before the field acts on a typed character. Backspace and notation
// characters set the indicator and pass; Enter commits and passes; every other
// code is discarded by setting `key` to 0.
void ApplyKeyRule(FieldRole role, KeyCode& key, const KeyRuleTarget& target);

// Converts the field's text to the value, stores it and shows its other two
// forms; ends with the committed field's whole text selected, marked as
// rejected when it was not a number, and the result announced.
void Commit(FieldRole role, const EntryFields& fields, std::int64_t& currentValue);

}  // namespace byteloom
