// Fuzzes the reading of pasted hexadecimal text and the styles it is written in.
// The first input byte picks a style and a value's byte order; the rest is the
// text, read in both byte orders; its first 8 bytes are also a value.
//
// Checked: both byte orders accept and reject the same texts, for the same
// fault at the same place, which lies inside the text; a rejected text reads
// as 0; an accepted text's two readings are the same digits widened at either
// end; blanks around a text change nothing; the accepted value, and any value,
// come back from every style in both byte orders.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "conversion.h"
#include "escaped_text.h"
#include "field_forms.h"
#include "fuzz_check.h"
#include "hex_reading.h"
#include "hex_writing.h"

namespace {

using byteloom::FieldRole;
using byteloom::HexFault;
using byteloom::HexReading;
using byteloom::HexStyle;
using byteloom::ReadHexText;
using byteloom::test_support::Escaped;

constexpr HexStyle kStyles[] = {HexStyle::Plain, HexStyle::Prefixed, HexStyle::Bytes,
                                HexStyle::CArray, HexStyle::Escaped};

std::string Detail(std::string_view text, const HexReading& be, const HexReading& le) {
  return "text " + Escaped(text) + " read " + std::to_string(be.value) + " / " +
         std::to_string(le.value) + ", faults " + std::to_string(static_cast<int>(be.fault)) +
         " / " + std::to_string(static_cast<int>(le.fault));
}

bool LiesInside(std::string_view part, std::string_view text) {
  return part.data() >= text.data() && part.data() + part.size() <= text.data() + text.size();
}

// Whether some n digits (n from 0 to 16) written together read as `be` in the
// big-endian order and as `le` in the little-endian one: widened in front, or
// behind and then reversed.
bool SameDigitsWidened(std::int64_t be, std::int64_t le) {
  const auto bits = static_cast<std::uint64_t>(be);
  if (bits == 0 && le == 0) return true;
  for (int n = 1; n <= 16; ++n) {
    if (n < 16 && bits >> (4 * n) != 0) continue;
    const auto behind = static_cast<std::int64_t>(bits << (4 * (16 - n)));
    if (byteloom::ReverseByteOrder(behind) == le) return true;
  }
  return false;
}

void CheckRoundTrips(std::int64_t value) {
  for (const HexStyle style : kStyles) {
    for (const FieldRole order : {FieldRole::HexBigEndian, FieldRole::HexLittleEndian}) {
      const std::string written = byteloom::StyledHex(byteloom::ShownAscii(order, value), style);
      const HexReading back = ReadHexText(written, order);
      FUZZ_CHECK(back.fault == HexFault::None && back.value == value,
                 "value " + std::to_string(value) + " written " + Escaped(written) + " read " +
                     std::to_string(back.value));
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  const HexReading be = ReadHexText(text, FieldRole::HexBigEndian);
  const HexReading le = ReadHexText(text, FieldRole::HexLittleEndian);
  const auto detail = [&] { return Detail(text, be, le); };

  FUZZ_CHECK(be.fault == le.fault && be.where == le.where, detail());
  if (be.fault != HexFault::None) {
    FUZZ_CHECK(be.value == 0 && le.value == 0, detail());
    FUZZ_CHECK(LiesInside(be.where, text), detail());
  } else {
    FUZZ_CHECK(SameDigitsWidened(be.value, le.value), detail());
    CheckRoundTrips(be.value);
    CheckRoundTrips(le.value);
  }
  const std::string blankedText = " \t" + std::string(text) + "\t ";
  const HexReading blanked = ReadHexText(blankedText, FieldRole::HexBigEndian);
  FUZZ_CHECK(blanked.fault == be.fault && blanked.value == be.value && blanked.where == be.where,
             detail());

  std::int64_t value = 0;
  std::memcpy(&value, text.data(), text.size() < sizeof value ? text.size() : sizeof value);
  CheckRoundTrips(value);
  return 0;
}
