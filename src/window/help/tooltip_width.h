// How wide a tooltip's text may be: plain C++, so that the rule is tested
// without a screen.
#pragma once

#include <algorithm>

#include "layout/form_layout.h"

namespace byteloom {

// The widest line of a tooltip's text, in pixels: the layout's characters per
// line of `characterWidth` each, narrowed where the tooltip, `frameWidth`
// wider than its text, would take more than the layout's share of
// `screenWidth`. Never narrower than one character, so that some text shows
// however small the screen.
constexpr int TooltipTextWidth(int characterWidth, int frameWidth, int screenWidth) {
  const int character = std::max(characterWidth, 1);
  const int readable = layout::kTooltipLines.charactersPerLine * character;
  const int share = screenWidth / layout::kTooltipLines.screenShare - std::max(frameWidth, 0);
  return std::max(std::min(readable, share), character);
}

}  // namespace byteloom
