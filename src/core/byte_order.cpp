#include <cstdint>

#include "conversion.h"

namespace byteloom {

std::int64_t ReverseByteOrder(std::int64_t value) {
  std::uint64_t in = static_cast<std::uint64_t>(value);
  std::uint64_t out = 0;
  for (int byte = 0; byte < 8; ++byte) {
    out = (out << 8) | (in & 0xFF);
    in >>= 8;
  }
  return static_cast<std::int64_t>(out);
}

}  // namespace byteloom
