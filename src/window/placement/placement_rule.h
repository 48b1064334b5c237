// Where the window opens: its place from the layout whenever the whole window,
// frame included, fits on the screen there; otherwise moved just enough to fit.
// Plain C++, so the rule is tested on a table of screens and sizes.
#pragma once

#include <span>

namespace byteloom {

struct ScreenPoint {
  int x, y;
  friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

struct ScreenRect {
  int left, top, width, height;
  bool Contains(ScreenPoint point) const {
    return point.x >= left && point.x < left + width && point.y >= top && point.y < top + height;
  }
};

struct ScreenAreas {
  ScreenRect whole;
  ScreenRect available;  // free of panels and docks
};

// The widths of a frame's four edges around the client area, in the logical
// pixels the toolkit gives them.
struct FrameEdges {
  int left, top, right, bottom;
  friend bool operator==(const FrameEdges&, const FrameEdges&) = default;
};

// TOOLKIT-MIMIC(measured on Qt 6.4): the toolkit's rounding of a frame's edges to logical pixels.
// The frame's edges as placement counts them. The toolkit rounds each edge to
// whole logical pixels, so on a screen scaled by more than two an edge one
// device pixel wide rounds to nothing, yet still takes that pixel of the
// screen: in a frame that has any edge at all, an edge of 0 counts as 1. A
// window without a frame has none.
FrameEdges CountedFrameEdges(FrameEdges edges);

// The outer top-left corner for a window whose frame is `frameWidth` x
// `frameHeight` and which would like its corner at `wanted`. `screens` lists
// the primary screen first; the window belongs to the screen that holds
// `wanted`, else to the primary one. Along each axis the corner stays where
// it is wanted if the frame fits in the screen's available area there, moves
// just enough to fit, or goes to the area's start if the frame is longer than
// the area.
ScreenPoint PlaceWindow(ScreenPoint wanted, int frameWidth, int frameHeight,
                        std::span<const ScreenAreas> screens);

}  // namespace byteloom
