// The three entry fields: which notation each holds and how much a user may enter.
#pragma once

#include <cstddef>

#include "direction.h"
#include "key_codes.h"

namespace byteloom {

enum class FieldRole { Decimal, HexBigEndian, HexLittleEndian };

inline constexpr std::size_t kHexDigitCount = 16;

// The most characters a user may type or paste into the field. The program
// itself may write more: the decimal form of a value takes up to 20.
constexpr std::size_t MaxLength(FieldRole role) {
  return role == FieldRole::Decimal ? 19 : kHexDigitCount;
}

// What typing into the field makes the indicator show.
constexpr Direction DirectionTypedFrom(FieldRole role) {
  return role == FieldRole::Decimal ? Direction::FromDecimal : Direction::FromHexadecimal;
}

// Whether a character belongs to the field's notation.
constexpr bool IsNotationCharacter(FieldRole role, KeyCode key) {
  if (key >= U'0' && key <= U'9') return true;
  if (role == FieldRole::Decimal) return false;
  return (key >= U'A' && key <= U'F') || (key >= U'a' && key <= U'f');
}

}  // namespace byteloom
