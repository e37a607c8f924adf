#include "color_scheme.h"

#include <gtest/gtest.h>

#include <string>

namespace spektralyse {
namespace {

struct SchemeCase {
  const char* name;
  bool white_background;
  bool color_mode;
  Color window, axis, curve, accent, grid;
};

class SchemeStateTest : public testing::TestWithParam<SchemeCase> {};

TEST_P(SchemeStateTest, SetsTheColoursOfItsState) {
  const SchemeCase& c = GetParam();
  const ColorScheme scheme = SchemeOf(c.white_background, c.color_mode);
  EXPECT_EQ(scheme.window_color, c.window);
  EXPECT_EQ(scheme.axis_color, c.axis);
  EXPECT_EQ(scheme.curve_color, c.curve);
  EXPECT_EQ(scheme.accent_color, c.accent);
  EXPECT_EQ(scheme.grid_color, c.grid);
}

INSTANTIATE_TEST_SUITE_P(
    AllStates, SchemeStateTest,
    testing::Values(
        SchemeCase{"WhiteColoured", true, true, 0xFFFFFF, 0x000000, 0xFF0000, 0x0000FF, 0xC0C0C0},
        SchemeCase{"WhiteMonochrome", true, false, 0xFFFFFF, 0x000000, 0x000000, 0x000000,
                   0x000000},
        SchemeCase{"BlackColoured", false, true, 0x000000, 0xFFFFFF, 0x00FFFF, 0x0000FF, 0x808080},
        SchemeCase{"BlackIgnoresMonochrome", false, false, 0x000000, 0xFFFFFF, 0x00FFFF, 0x0000FF,
                   0x808080}),
    [](const testing::TestParamInfo<SchemeCase>& info) { return std::string(info.param.name); });

TEST(ColorSchemeTest, ColourValuesKeepBlueInTheHighByte) {
  EXPECT_EQ(RgbColor(255, 255, 0), kCurveOnBlack);  // yellow
  EXPECT_EQ(RedOf(kAccentOnWhite), 255);
  EXPECT_EQ(BlueOf(kCurveOnWhite), 255);
  EXPECT_EQ(GreenOf(kCurveOnWhite), 0);
}

}  // namespace
}  // namespace spektralyse
