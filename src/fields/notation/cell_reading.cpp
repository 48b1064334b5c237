#include "cell_reading.h"

#include "field_forms.h"

namespace byteloom {

CellReading ReadCell(FieldRole field, int group, std::int64_t value) {
  const auto bits = static_cast<std::uint64_t>(value);
  const int half = group / 2;
  // A field shows the value's bytes in its own order, so the bytes under a
  // group, read in that order, are the value's bits at the same place: from
  // the top down in the big-endian field, from the bottom up in the other.
  const bool bigEndian = field == FieldRole::HexBigEndian;
  const int groupShift = bigEndian ? 48 - 16 * group : 16 * group;
  const int halfShift = bigEndian ? 32 - 32 * half : 32 * half;
  const FieldText shown = ShownForm(field, value);
  return {shown.substr(4 * static_cast<std::size_t>(group), 4),
          static_cast<std::uint16_t>(bits >> groupShift),
          shown.substr(8 * static_cast<std::size_t>(half), 8),
          static_cast<std::uint32_t>(bits >> halfShift)};
}

}  // namespace byteloom
