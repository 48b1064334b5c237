// A bit pattern read as an IEEE-754 binary floating-point number, written as
// the shortest decimal that reads back to the same bits: "1", "0.1",
// "5e-324", "-0". Infinities are "inf" and "-inf". A NaN keeps its sign and
// payload in sight: "nan(0x8000000000000)", "-nan(0x1)", the fraction field
// (every bit behind the exponent, the quiet bit among them) in hexadecimal,
// which C's strtod reads back into the same bits (it quiets a signalling NaN).
// Plain standard C++: no toolkit, no state, defined for every pattern.
#pragma once

#include <cstdint>
#include <string>

namespace byteloom {

std::string Binary64Text(std::uint64_t bits);
std::string Binary32Text(std::uint32_t bits);
std::string Binary16Text(std::uint16_t bits);

}  // namespace byteloom
