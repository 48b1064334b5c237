// Naming and printing of the three fields for parameterised tests and failure messages.
#pragma once

#include <array>
#include <ostream>
#include <string>

#include "key_rules.h"

namespace byteloom {

// Short names for tables of cases.
inline constexpr FieldRole kDec = FieldRole::Decimal;
inline constexpr FieldRole kBe = FieldRole::HexBigEndian;
inline constexpr FieldRole kLe = FieldRole::HexLittleEndian;

inline constexpr std::array<FieldRole, 2> kHexRoles = {FieldRole::HexBigEndian,
                                                       FieldRole::HexLittleEndian};

inline std::string RoleName(FieldRole role) {
  switch (role) {
    case FieldRole::Decimal:
      return "Dec";
    case FieldRole::HexBigEndian:
      return "Hex";
    case FieldRole::HexLittleEndian:
      return "HexLe";
  }
  return "Unknown";
}

inline void PrintTo(FieldRole role, std::ostream* out) { *out << RoleName(role); }

// The window's name for the field of that role.
inline const char* FieldComponentName(FieldRole role) {
  switch (role) {
    case FieldRole::Decimal:
      return "edtDec";
    case FieldRole::HexBigEndian:
      return "edtHex";
    case FieldRole::HexLittleEndian:
      break;
  }
  return "edtHexLittleEndian";
}

}  // namespace byteloom
