// The three entry fields: which notation each holds and how much a user may enter.
#pragma once

#include <array>
#include <cstddef>

#include "direction.h"
#include "key_codes.h"

namespace byteloom {

enum class FieldRole { Decimal, HexBigEndian, HexLittleEndian };

// The three, in the order the window shows them.
inline constexpr std::array kFieldRoles{FieldRole::Decimal, FieldRole::HexBigEndian,
                                        FieldRole::HexLittleEndian};

// Of three things kept one per field, in the order of kFieldRoles, the one
// that belongs to `role`.
template <typename T>
constexpr T& ByRole(FieldRole role, T& decimal, T& hexBigEndian, T& hexLittleEndian) {
  switch (role) {
    case FieldRole::HexBigEndian:
      return hexBigEndian;
    case FieldRole::HexLittleEndian:
      return hexLittleEndian;
    case FieldRole::Decimal:
      break;
  }
  return decimal;
}

inline constexpr std::size_t kHexDigitCount = 16;

// The most characters a user may type or paste into the field: every text the
// program writes there fits, so it can be pasted back whole.
constexpr std::size_t MaxLength(FieldRole role) {
  return role == FieldRole::Decimal ? 20 : kHexDigitCount;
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

// Why a commit rejects a field's text: it is no number in the field's
// notation, or it is written as a decimal number but lies beyond the signed
// 64-bit range.
enum class RejectionReason { NotANumber, OutOfRange };

}  // namespace byteloom
