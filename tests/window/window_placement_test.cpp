// Where the window opens, on a table of screens and window sizes.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "placement/placement_rule.h"

namespace byteloom {
namespace {

// Checks, without opening a window, the arithmetic that places a window's frame on a screen and
// the counting of its edges. Each table row gives the inputs and the expected result, and one
// parameterised test per table runs its rows. The placement rows start from the same wanted corner
// and vary the screens and the frame size, so a change to the corner or to the frame constants
// shifts most expected values.
constexpr ScreenPoint kWanted{652, 286};
// The window at scale 1 under a frame of 1 px at the sides and below, 20 px on top.
constexpr int kFrameWidth = 288;
// From the wanted corner the frame ends at 652 + 288 = 940 and 286 + 243 = 529, exactly the screen
// of FitsExactlyToTheLastPixel.
constexpr int kFrameHeight = 243;

// A screen without panels: the whole area and the area left for windows are the same.
ScreenAreas Screen(int left, int top, int width, int height) {
  return {{left, top, width, height}, {left, top, width, height}};
}

// The first screen in `screens` is the primary one, used when none holds the wanted corner.
struct PlacementCase {
  std::string name;
  std::vector<ScreenAreas> screens;
  int frameWidth;
  int frameHeight;
  ScreenPoint corner;
  friend void PrintTo(const PlacementCase& c, std::ostream* out) { *out << c.name; }
};

// A frame that would stick out moves back by just the excess, each axis on its own: on 800 by 600,
// x becomes 800 - 288 = 512 and y stays 286. The left and top edges win when it cannot fit: 200 -
// 288 is negative, so x is 0.
std::vector<PlacementCase> PlacementCases() {
  // With a frame 1000 high, 1024 - 1000 = 24 would lie under the panel, so y stops at 30.
  const ScreenAreas topPanel{{0, 0, 1280, 1024}, {0, 30, 1280, 994}};
  const ScreenAreas rightDock{{0, 0, 1024, 768}, {0, 0, 900, 768}};
  return {
      {"FitsWhereWanted", {Screen(0, 0, 1280, 1024)}, kFrameWidth, kFrameHeight, kWanted},
      {"FitsExactlyToTheLastPixel", {Screen(0, 0, 940, 529)}, kFrameWidth, kFrameHeight, kWanted},
      {"OnePixelTooNarrowMovesOneLeft", {Screen(0, 0, 939, 600)}, kFrameWidth, kFrameHeight,
       {651, 286}},
      {"SmallScreenMovesLeftOnly", {Screen(0, 0, 800, 600)}, kFrameWidth, kFrameHeight, {512, 286}},
      {"ScaledByTwoMovesBoth", {Screen(0, 0, 640, 512)}, 287, 233, {353, 279}},
      {"ScaledByOneAndAHalf", {Screen(0, 0, 853, 682)}, 288, 236, {565, 286}},
      {"PanelOnTopIsNoPlaceForTheWindow", {topPanel}, kFrameWidth, 1000, {652, 30}},
      {"DockOnTheRight", {rightDock}, kFrameWidth, kFrameHeight, {612, 286}},
      {"TooWideGoesToTheLeftEdge", {Screen(0, 0, 200, 600)}, kFrameWidth, kFrameHeight, {0, 286}},
      {"TooBigGoesToTheTopLeftCorner", {Screen(0, 0, 200, 150)}, kFrameWidth, kFrameHeight, {0, 0}},
      {"SecondScreenHoldsTheCorner",
       {Screen(0, 0, 600, 400), Screen(600, 0, 400, 400)}, kFrameWidth, kFrameHeight, {652, 157}},
      {"NoScreenHoldsTheCornerTakesThePrimary",
       {Screen(1000, 0, 1280, 1024), Screen(0, 600, 600, 400)}, kFrameWidth, kFrameHeight,
       {1000, 286}},
      {"PrimaryScreenRightOfOrigin", {Screen(1920, 0, 800, 600), Screen(0, 0, 1920, 1080)},
       kFrameWidth, kFrameHeight, kWanted},
      {"NoScreenKnownStaysWhereWanted", {}, kFrameWidth, kFrameHeight, kWanted},
  };
}

class PlaceWindowTest : public testing::TestWithParam<PlacementCase> {};

TEST_P(PlaceWindowTest, KeepsTheWholeFrameOnItsScreen) {
  const PlacementCase& c = GetParam();
  const ScreenPoint corner = PlaceWindow(kWanted, c.frameWidth, c.frameHeight, c.screens);
  EXPECT_EQ(corner.x, c.corner.x);
  EXPECT_EQ(corner.y, c.corner.y);
}

INSTANTIATE_TEST_SUITE_P(Screens, PlaceWindowTest, testing::ValuesIn(PlacementCases()),
                         [](const testing::TestParamInfo<PlacementCase>& info) {
                           // GoogleTest builds test names from this, so row names must be unique
                           // and hold only letters, digits and underscores.
                           return info.param.name;
                         });

struct EdgesCase {
  std::string name;
  FrameEdges given;
  FrameEdges counted;
  friend void PrintTo(const EdgesCase& c, std::ostream* out) { *out << c.name; }
};

class CountedFrameEdgesTest : public testing::TestWithParam<EdgesCase> {};

// Edges of 0 count as 1 as soon as another edge shows that there is a frame; four zeros mean no
// frame and stay.
TEST_P(CountedFrameEdgesTest, CountsEveryEdgeOfAFrame) {
  EXPECT_EQ(CountedFrameEdges(GetParam().given), GetParam().counted);
}

// At scale 2.5 a 20 px title bar gives 8, but a 1 px side gives 0.4 and rounds to 0, though it
// still takes up room.
INSTANTIATE_TEST_SUITE_P(
    Frames, CountedFrameEdgesTest,
    testing::Values(
        // Openbox's frame: 1 px at the sides and below, a 20 px title bar.
        EdgesCase{"ScaleOneAsGiven", {1, 20, 1, 1}, {1, 20, 1, 1}},
        EdgesCase{"ScaleTwoAsGiven", {1, 10, 1, 1}, {1, 10, 1, 1}},
        EdgesCase{"ScaleTwoAndAHalfThinEdgesCountOne", {0, 8, 0, 0}, {1, 8, 1, 1}},
        EdgesCase{"ScaleThreeThinEdgesCountOne", {0, 7, 0, 0}, {1, 7, 1, 1}},
        EdgesCase{"NoFrameStaysWithout", {0, 0, 0, 0}, {0, 0, 0, 0}}),
    [](const testing::TestParamInfo<EdgesCase>& info) { return info.param.name; });

}  // namespace
}  // namespace byteloom
