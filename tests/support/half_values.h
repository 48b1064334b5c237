// Binary16 values decoded apart from the code under test, for the unit tests
// and the fuzzer of the floating-point readings.
#pragma once

#include <cmath>
#include <cstdint>

namespace byteloom::test_support {

// The value of a finite binary16 pattern without its sign bit (0 to 0x7BFF):
// a subnormal has no hidden bit and the exponent of the smallest normals.
inline double HalfValue(std::uint32_t pattern) {
  const std::uint32_t exponent = pattern >> 10;
  const std::uint32_t fraction = pattern & 0x3FF;
  return exponent == 0 ? std::ldexp(fraction, -24)
                       : std::ldexp(fraction | 0x400, static_cast<int>(exponent) - 25);
}

}  // namespace byteloom::test_support
