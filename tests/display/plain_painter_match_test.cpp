// On an image the surface keeps each text shaped between redraws and draws
// it as a static text; on any other device, such as a QPicture, it calls
// drawText. Played back onto an image, the picture of the same drawing must
// give the very same pixels.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPicture>
#include <string>

#include "qimage_surface.h"
#include "recorded_redraw.h"
#include "view_drawing.h"

namespace spektralyse {
namespace {

constexpr int kClientWidth = 1018;
constexpr int kClientHeight = 714;
constexpr QRgb kPaper = 0xFF808080;  // none of the scheme colours
constexpr int kPreset17Points = 10;
constexpr int kPeriod2s = 0;

QImage Paper() {
  QImage image(kClientWidth, kClientHeight, QImage::Format_RGB32);
  image.setDevicePixelRatio(1.0);
  image.fill(kPaper);
  return image;
}

int DifferingPixels(const QImage& a, const QImage& b) {
  int count = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) count += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
  }
  return count;
}

struct Drawings {
  QImage direct;
  QImage plain;
};

template <typename Draw>
Drawings DrawBothWays(Draw draw) {
  Drawings drawings{Paper(), Paper()};
  {
    QImageSurface surface(drawings.direct);
    draw(surface);
  }
  QPicture picture;
  {
    QImageSurface surface(picture);
    draw(surface);
  }
  QPainter painter(&drawings.plain);
  painter.drawPicture(0, 0, picture);
  return drawings;
}

struct RedrawCase {
  const char* name;
  bool white_background;
  bool color_mode;
  bool linear_scale;
  int preset;
  int period_index;
};

class PlainPainterMatchTest : public testing::TestWithParam<RedrawCase> {};

// Two redraws on one surface, as the window does them: the second finds its
// texts already shaped.
TEST_P(PlainPainterMatchTest, FullRedrawTwice) {
  const RedrawCase& c = GetParam();
  const View view =
      PresetView(c.preset, c.period_index, c.white_background, c.color_mode, c.linear_scale);
  const ColorScheme& scheme = view.scheme;
  const auto redraw = [&](DrawingSurface& surface) { DrawView(surface, view); };
  const Drawings once = DrawBothWays(redraw);
  const Drawings twice = DrawBothWays([&](DrawingSurface& surface) {
    redraw(surface);
    redraw(surface);
  });
  // A drawing at all, not the bare paper on both sides.
  ASSERT_EQ(once.direct.pixel(5, 5), 0xFF000000 | scheme.window_color);
  EXPECT_EQ(DifferingPixels(once.direct, once.plain), 0);
  EXPECT_EQ(DifferingPixels(twice.direct, twice.plain), 0);
  EXPECT_EQ(DifferingPixels(twice.direct, once.direct), 0);
}

INSTANTIATE_TEST_SUITE_P(
    SchemesScalesAndPeriods, PlainPainterMatchTest,
    testing::Values(RedrawCase{"WhiteColouredLinear", true, true, true, kPreset17Points, kPeriod2s},
                    RedrawCase{"WhiteColouredDecibel", true, true, false, kPreset17Points, 3},
                    RedrawCase{"WhiteMonochrome", true, false, true, kPreset17Points, kPeriod2s},
                    RedrawCase{"BlackLinear", false, true, true, kPreset17Points, kPeriod2s},
                    RedrawCase{"BlackDecibelLastPeriod", false, true, false, 1, 8},
                    RedrawCase{"StartUpWithoutPeriod", true, true, true, 0, kNoPeriod}),
    [](const testing::TestParamInfo<RedrawCase>& info) { return std::string(info.param.name); });

TEST(PlainPainterMatch, TextsOnASolidBrushAndRepeated) {
  const auto draw = [](DrawingSurface& surface) {
    surface.SetFontColor(0x0000FF);
    surface.SetBrushStyle(BrushStyle::kSolid);
    surface.SetBrushColor(0x00FFFF);
    for (int round = 0; round < 2; ++round) {
      surface.TextOut(10, 10 + 40 * round, "PERIODENDAUER T = ÄÖÜ äöü ß ° ·");
      surface.TextOut(300, 10 + 40 * round, "|Up max(f)| = 1.00E+000 V");
      surface.SetBrushStyle(BrushStyle::kClear);
    }
  };
  const Drawings drawings = DrawBothWays(draw);
  EXPECT_NE(drawings.direct.pixel(10, 10), kPaper);  // the box behind the first text
  EXPECT_EQ(DifferingPixels(drawings.direct, drawings.plain), 0);
}

}  // namespace
}  // namespace spektralyse
