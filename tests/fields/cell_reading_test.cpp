// The bytes under a group cell, read as 16- and 32-bit integers in the byte
// order of the cell's field.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

#include "cell_reading.h"
#include "field_roles.h"

namespace byteloom {
namespace {

// One cell and what should be read there. A group is four hexadecimal digits, two bytes, counted
// from 0 at the left of the field. The half is the eight digits that contain the group: the left
// ones for groups 0 and 1, the right ones for 2 and 3. Digits are given as the field shows them,
// values after applying its byte order.
struct CellCase {
  std::string name;
  FieldRole field;
  int group;
  std::int64_t value;
  FieldText groupDigits;
  std::uint16_t groupValue;
  FieldText halfDigits;
  std::uint32_t halfValue;
  friend void PrintTo(const CellCase& c, std::ostream* out) { *out << c.name; }
};

class CellReadingTest : public testing::TestWithParam<CellCase> {};

TEST_P(CellReadingTest, ReadsTheBytesInTheFieldsOrder) {
  const CellCase& c = GetParam();
  const CellReading reading = ReadCell(c.field, c.group, c.value);
  EXPECT_EQ(reading.groupDigits, c.groupDigits);
  EXPECT_EQ(reading.groupValue, c.groupValue);
  EXPECT_EQ(reading.halfDigits, c.halfDigits);
  EXPECT_EQ(reading.halfValue, c.halfValue);
}

// All sixteen digits differ, so a reading from the wrong group or half cannot match by chance.
constexpr std::int64_t kDigits = 0x0123456789ABCDEF;

// In the little-endian field kDigits shows as EFCDAB8967452301. Group 1 is then AB89, whose bytes
// reversed give 0x89AB, and its half EFCDAB89 gives 0x89ABCDEF. The last case has the top bit set
// in both values, which must stay positive because they are unsigned.
INSTANTIATE_TEST_SUITE_P(
    Cells, CellReadingTest,
    testing::Values(
        // 4660 is 0x1234: "3412000000000000" in the little-endian field.
        CellCase{"LittleEndianFirstGroup", kLe, 0, 4660, u"3412", 4660, u"34120000", 4660},
        CellCase{"BigEndianLastGroup", kBe, 3, 4660, u"1234", 4660, u"00001234", 4660},
        CellCase{"BigEndianEmptyGroup", kBe, 0, 4660, u"0000", 0, u"00000000", 0},
        CellCase{"BigEndianFirstGroup", kBe, 0, kDigits, u"0123", 0x0123, u"01234567",
                 0x01234567},
        CellCase{"BigEndianThirdGroup", kBe, 2, kDigits, u"89AB", 0x89AB, u"89ABCDEF",
                 0x89ABCDEF},
        CellCase{"LittleEndianSecondGroup", kLe, 1, kDigits, u"AB89", 0x89AB, u"EFCDAB89",
                 0x89ABCDEF},
        CellCase{"LittleEndianLastGroup", kLe, 3, kDigits, u"2301", 0x0123, u"67452301",
                 0x01234567},
        CellCase{"MinusOne", kBe, 1, -1, u"FFFF", 0xFFFF, u"FFFFFFFF", 0xFFFFFFFF},
        CellCase{"MostNegativeLittleEndian", kLe, 3, std::numeric_limits<std::int64_t>::min(),
                 u"0080", 0x8000, u"00000080", 0x80000000}),
    [](const testing::TestParamInfo<CellCase>& info) { return info.param.name; });

}  // namespace
}  // namespace byteloom
