// Which side of the converter was typed in last, and the caption that shows it.
#pragma once

#include <string>

namespace byteloom {

enum class Direction {
  None,             // nothing typed yet
  FromDecimal,      // typed in the decimal field; the value flows to hexadecimal
  FromHexadecimal,  // typed in a hexadecimal field; the value flows to decimal
};

// The indicator's caption is its visible state: "6" and "5" are the arrow
// down and the arrow up in the symbol font the window was first drawn with.
inline std::u16string CaptionOf(Direction direction) {
  switch (direction) {
    case Direction::FromDecimal:
      return u"6";
    case Direction::FromHexadecimal:
      return u"5";
    case Direction::None:
      break;
  }
  return {};
}

}  // namespace byteloom
