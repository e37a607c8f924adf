// The whole drawing rendered as the window shows it, checked at a few pixels
// whose place and colour follow from the layout, and saved for a person to
// look at.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <string>

#include "qimage_surface.h"
#include "recorded_redraw.h"
#include "view_drawing.h"

namespace spektralyse {
namespace {

constexpr int kClientWidth = 1018;
constexpr int kClientHeight = 714;

QRgb Rgb(Color color) { return qRgb(RedOf(color), GreenOf(color), BlueOf(color)); }

struct Rendering {
  QImage image{kClientWidth, kClientHeight, QImage::Format_RGB32};
  ColorScheme scheme;

  Rendering(int preset, int period_index, bool white_background) {
    image.setDevicePixelRatio(1.0);
    const View view = PresetView(preset, period_index, white_background);
    scheme = view.scheme;
    QImageSurface surface(image);
    DrawView(surface, view);
  }

  void Save(const std::string& name) const {
    const QString folder = QStringLiteral(SPEKTRALYSE_ARTIFACT_DIR);
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(image.save(folder + "/" + QString::fromStdString(name), "PNG"));
  }

  bool RowHolds(int y, int x_from, int x_to, Color color) const {
    for (int x = x_from; x <= x_to; ++x) {
      if (image.pixel(x, y) == Rgb(color)) return true;
    }
    return false;
  }
};

TEST(RenderedImageTest, StartUpState) {
  // The first preset (1.999 s wide rectangle), no period, white coloured.
  const Rendering r(0, kNoPeriod, true);
  r.Save("start_up.png");
  // Time axis, where the curve runs along the top.
  EXPECT_EQ(r.image.pixel(420, 191), Rgb(kBlack));
  // The curve at +1 V, three pixels thick.
  for (const int y : {50, 51, 52}) EXPECT_EQ(r.image.pixel(400, y), Rgb(kCurveOnWhite));
  EXPECT_EQ(r.image.pixel(400, 49), Rgb(kWhite));
  // The dotted 0.8 V row between two grid columns holds grid dots and paper only.
  EXPECT_TRUE(r.RowHolds(303, 370, 440, kGridOnWhite));
  EXPECT_TRUE(r.RowHolds(303, 370, 440, kWhite));
  EXPECT_FALSE(r.RowHolds(303, 370, 440, kCurveOnWhite));
  // The magnitude curve at f = 0, its maximum: the top row of the panel.
  EXPECT_EQ(r.image.pixel(673, 52), Rgb(kCurveOnWhite));
  // The magnitude axis above the curve.
  EXPECT_EQ(r.image.pixel(673, 40), Rgb(kBlack));
  // Without a period the lower row stays empty.
  EXPECT_EQ(r.image.pixel(400, 550), Rgb(kWhite));
  EXPECT_EQ(r.image.pixel(800, 500), Rgb(kWhite));
}

TEST(RenderedImageTest, SecondPresetWithAPeriodOfTwoSecondsOnBlack) {
  // "2 : Ger. Rechteck: dt = 1 s", T = 2 s.
  const Rendering r(1, 0, false);
  r.Save("preset2_T2_black.png");
  EXPECT_EQ(r.image.pixel(5, 5), Rgb(kBlack));
  // Up(t) at +1 V, from x(-0.5) = 246 to x(0.5) = 337.
  EXPECT_EQ(r.image.pixel(300, 411), Rgb(kAccentOnBlack));
  // The line of C_0 reaches the top of the lower panel.
  EXPECT_EQ(r.image.pixel(673, 500), Rgb(kAccentOnBlack));
  EXPECT_EQ(r.image.pixel(673, 410), Rgb(kAccentOnBlack));
  // The frequency axis of the line spectrum, right of the last line.
  EXPECT_EQ(r.image.pixel(990, 588), Rgb(kWhite));
  // The dotted grid row of 0.6 between two grid columns.
  EXPECT_TRUE(r.RowHolds(481, 812, 825, kGridOnBlack));
  // Between the time plots and the spectral plots.
  EXPECT_EQ(r.image.pixel(600, 480), Rgb(kBlack));
  // The density curve in yellow at its maximum.
  EXPECT_EQ(r.image.pixel(673, 52), Rgb(kCurveOnBlack));
}

}  // namespace
}  // namespace spektralyse
