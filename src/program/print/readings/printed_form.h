// A form --print reads or writes: one of the fields' three, or another
// reading of the same bits (binary, octal, IEEE-754 floating point).
#pragma once

#include "field_role.h"

namespace byteloom {

class PrintedForm {
 public:
  enum Kind { Decimal, HexBigEndian, HexLittleEndian, Binary, Octal, Float };
  static constexpr int kKinds = Float + 1;

  constexpr PrintedForm(Kind kind) : kind_(kind) {}
  // A field's form is the field's role: the first three kinds stand in its order.
  constexpr PrintedForm(FieldRole role) : kind_(static_cast<Kind>(role)) {}

  constexpr Kind kind() const { return kind_; }
  friend constexpr bool operator==(PrintedForm, PrintedForm) = default;

 private:
  Kind kind_;
};

static_assert(PrintedForm(FieldRole::Decimal) == PrintedForm::Decimal &&
              PrintedForm(FieldRole::HexBigEndian) == PrintedForm::HexBigEndian &&
              PrintedForm(FieldRole::HexLittleEndian) == PrintedForm::HexLittleEndian);

// The widths --width takes, in bits.
inline constexpr int kWidestBits = 64;

}  // namespace byteloom
