/*
 * Works out a window's corner from plain numbers: first the screen is chosen, then each axis is
 * fitted by itself with PlaceAlong.
 */
#include "placement/placement_rule.h"

#include <algorithm>

namespace byteloom {
namespace {

int PlaceAlong(int wanted, int length, int areaStart, int areaLength) {
  // Must come before the clamp, whose upper bound would otherwise lie below its lower one. With an
  // area from 0 to 1920, a length of 400 wanted at 1700 lands at 1520.
  if (length > areaLength) return areaStart;
  return std::clamp(wanted, areaStart, areaStart + areaLength - length);
}

}  // namespace

FrameEdges CountedFrameEdges(FrameEdges edges) {
  if (edges == FrameEdges{0, 0, 0, 0}) return edges;
  const auto counted = [](int edge) { return std::max(edge, 1); };
  return {counted(edges.left), counted(edges.top), counted(edges.right), counted(edges.bottom)};
}

ScreenPoint PlaceWindow(ScreenPoint wanted, int frameWidth, int frameHeight,
                        std::span<const ScreenAreas> screens) {
  if (screens.empty()) return wanted;
  const auto holder = std::ranges::find_if(
      screens, [wanted](const ScreenAreas& screen) { return screen.whole.Contains(wanted); });
  const ScreenRect& area = (holder != screens.end() ? *holder : screens.front()).available;
  return {PlaceAlong(wanted.x, frameWidth, area.left, area.width),
          PlaceAlong(wanted.y, frameHeight, area.top, area.height)};
}

}  // namespace byteloom
