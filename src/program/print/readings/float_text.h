// A decimal or C99 hexadecimal floating-point text ("0.1", "-2.5e3",
// "0x1.8p1") read into the IEEE-754 binary format of a width (binary16, 32,
// 64), rounded to the nearest pattern (ties to even). "inf", "-inf", "nan" and
// the NaNs float_reading.h writes, "nan(0x8000000000000)" or "-nan(0x1)",
// read back into the same bits. Read in the C locale, whatever the user's.
#pragma once

#include <cstdint>
#include <string_view>

namespace byteloom {

enum class FloatFault {
  None,
  NotAFloat,
  // Rounded, it would be infinite: a text must say "inf" to be infinite.
  BeyondFinite,
  // "nan(0x...)" whose payload is 0 or needs more bits than the fraction field.
  PayloadBeyondFraction,
};

struct FloatTextReading {
  std::uint64_t bits = 0;
  FloatFault fault = FloatFault::None;
};

// `width` is 16, 32 or 64; spaces and tabs around the text are ignored.
FloatTextReading ReadFloatText(std::string_view text, int width);

// The format's name and its fraction field's largest payload, "7FFFFF", as
// messages name them.
std::string_view FloatFormatName(int width);
std::string_view LargestPayload(int width);

}  // namespace byteloom
