#include <cstdint>

#include "conversion.h"

namespace byteloom {

// Three swaps of ever wider units: the bytes in each pair, the pairs in each
// 32-bit half, then the two halves. Compilers turn this pattern into one
// byte-swap instruction; a byte-at-a-time loop stays a chain of eight shifts.
std::int64_t ReverseByteOrder(std::int64_t value) {
  std::uint64_t bits = static_cast<std::uint64_t>(value);
  bits = ((bits & 0x00FF00FF00FF00FFULL) << 8) | ((bits >> 8) & 0x00FF00FF00FF00FFULL);
  bits = ((bits & 0x0000FFFF0000FFFFULL) << 16) | ((bits >> 16) & 0x0000FFFF0000FFFFULL);
  bits = (bits << 32) | (bits >> 32);
  return static_cast<std::int64_t>(bits);
}

}  // namespace byteloom
