// How wide a tooltip's text may be: about 60 characters, never so wide that
// the tooltip takes more than a third of the screen, never no room at all.
#include <gtest/gtest.h>

#include "help/tooltip_width.h"

namespace byteloom {
namespace {

struct WidthCase {
  const char* name;
  int characterWidth;
  int frameWidth;
  int screenWidth;
  int expected;
};

class TooltipWidthTest : public ::testing::TestWithParam<WidthCase> {};

TEST_P(TooltipWidthTest, ReadableAndWithinItsShareOfTheScreen) {
  const WidthCase& c = GetParam();
  const int width = TooltipTextWidth(c.characterWidth, c.frameWidth, c.screenWidth);
  EXPECT_EQ(width, c.expected);
  // The tooltip, frame and all, fits a third of the screen wherever one
  // character does.
  if (c.characterWidth + c.frameWidth <= c.screenWidth / 3) {
    EXPECT_LE(width + c.frameWidth, c.screenWidth / 3);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, TooltipWidthTest,
    ::testing::Values(
        // 60 characters of 6 px fit a third of a wide screen.
        WidthCase{"FullHd", 6, 12, 1920, 360},
        // A 2560 px screen at scale 2 is 1280 layout pixels wide.
        WidthCase{"QhdAtScaleTwo", 6, 12, 1280, 360},
        // 1280 px at scale 3: a third is narrower than 60 characters.
        WidthCase{"AThirdOf853", 6, 12, 853, 272},
        WidthCase{"AThirdOf800", 6, 12, 800, 254},
        // Exactly at the share: 360 + 12 is a third of 1116.
        WidthCase{"ExactlyAThird", 6, 12, 1116, 360},
        WidthCase{"OnePixelShort", 6, 12, 1115, 359},
        WidthCase{"WideCharacters", 12, 12, 1920, 628},
        // No room for even one character: one all the same.
        WidthCase{"TinyScreen", 6, 12, 30, 6},
        WidthCase{"NoScreen", 6, 12, 0, 6},
        // Metrics a broken font or style may report.
        WidthCase{"NoCharacterWidth", 0, 12, 1920, 60},
        WidthCase{"NegativeFrame", 6, -5, 900, 300}),
    [](const ::testing::TestParamInfo<WidthCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace byteloom
