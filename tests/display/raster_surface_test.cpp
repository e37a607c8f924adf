// The toolkit-free pixel surface (the browser's) against the window's image
// surface: every pixel of the curves one paints, the other paints within a
// pixel, for whole drawings of several states. Texts are left to the
// browser's canvas, so only the curve colours are compared.

#include <gtest/gtest.h>

#include <QImage>
#include <vector>

#include "qimage_surface.h"
#include "raster_surface.h"
#include "recorded_redraw.h"
#include "view_drawing.h"

namespace spektralyse {
namespace {

constexpr int kWidth = 1018;
constexpr int kHeight = 714;

struct Mask {
  std::vector<bool> set = std::vector<bool>(kWidth * kHeight);
  bool At(int x, int y) const {
    return x >= 0 && y >= 0 && x < kWidth && y < kHeight && set[y * kWidth + x];
  }
};

Color ColorOf(QRgb pixel) { return RgbColor(qRed(pixel), qGreen(pixel), qBlue(pixel)); }

// The pixels of `color` that have none of it within one pixel in `other`.
int Strays(const Mask& mask, const Mask& other) {
  int strays = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      if (!mask.At(x, y)) continue;
      bool near = false;
      for (int dy = -1; dy <= 1 && !near; ++dy) {
        for (int dx = -1; dx <= 1 && !near; ++dx) near = other.At(x + dx, y + dy);
      }
      strays += !near;
    }
  }
  return strays;
}

struct State {
  int preset;
  int period;
  bool linear;
};

TEST(RasterSurfaceTest, CurvesLieWithinAPixelOfTheWindowsImage) {
  for (const State state : {State{1, 0, true}, State{11, 3, true}, State{15, 7, false},
                            State{6, 8, true}}) {
    SCOPED_TRACE(testing::Message() << "preset " << state.preset << " period " << state.period);
    const View view = PresetView(state.preset, state.period, true, true, state.linear);
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
      QImageSurface surface(image);
      DrawView(surface, view);
    }
    RasterSurface raster(kWidth, kHeight, 1);
    DrawView(raster, view);

    for (const Color curve : {view.scheme.curve_color, view.scheme.accent_color}) {
      Mask window;
      Mask browser;
      int painted = 0;
      for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
          window.set[y * kWidth + x] = ColorOf(image.pixel(x, y)) == curve;
          browser.set[y * kWidth + x] = raster.PixelAt(x, y) == curve;
          painted += browser.At(x, y);
        }
      }
      EXPECT_GT(painted, 500);
      EXPECT_EQ(Strays(browser, window), 0);
      EXPECT_EQ(Strays(window, browser), 0);
    }
  }
}

TEST(RasterSurfaceTest, EveryPixelBecomesABlockAtHigherRatios) {
  RasterSurface single(40, 30, 1);
  RasterSurface dense(40, 30, 2);
  for (RasterSurface* surface : {&single, &dense}) {
    surface->SetPenColor(0x0000FF);
    surface->SetPenStyle(PenStyle::kDash);
    DrawLine(*surface, 2, 3, 37, 21);
    surface->SetPenStyle(PenStyle::kSolid);
    surface->SetPenWidth(3);
    DrawLine(*surface, 5, 25, 30, 25);
    surface->SetPenWidth(1);
    surface->SetBrushColor(0x00FF00);
    surface->Rectangle(10, 5, 20, 12);
  }
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 40; ++x) {
      for (int d = 0; d < 4; ++d) {
        const std::uint32_t device =
            dense.Pixels()[static_cast<std::size_t>((2 * y + d / 2) * 80 + 2 * x + d % 2)];
        ASSERT_EQ(device & 0xFFFFFFu, single.PixelAt(x, y)) << x << "," << y;
      }
    }
  }
  // A thin line leaves its end pixel out; the rectangle covers x1 ... x2 - 1.
  EXPECT_EQ(single.PixelAt(2, 3), 0x0000FFu);
  EXPECT_EQ(single.PixelAt(37, 21), 0xFFFFFFu);
  EXPECT_EQ(single.PixelAt(19, 11), 0x0000FFu);
  EXPECT_EQ(single.PixelAt(20, 11), 0xFFFFFFu);
  EXPECT_EQ(single.PixelAt(15, 8), 0x00FF00u);
}

TEST(RasterSurfaceTest, WhatIsPaintedOverATextAfterItComesBackInItsPiece) {
  // Without a measure a character is 6 pixels wide: "ab" covers x 10 ... 21.
  RasterSurface surface(60, 40, 2);
  surface.SetBrushStyle(BrushStyle::kClear);
  surface.SetPenColor(RgbColor(0, 255, 0));
  DrawLine(surface, 0, 12, 60, 12);  // before the text: stays under it
  surface.TextOut(10, 8, "ab");
  surface.TextOut(40, 30, "c");  // nothing crosses this one
  surface.SetPenColor(RgbColor(255, 0, 0));
  DrawLine(surface, 15, 0, 15, 40);

  const std::vector<OverPiece> pieces = surface.OverTexts();
  ASSERT_EQ(pieces.size(), 1u);
  const OverPiece& piece = pieces[0];
  // The text's box, a pixel around it and the font's 13 rows, at ratio 2.
  EXPECT_EQ(piece.x, 2 * 9);
  EXPECT_EQ(piece.y, 2 * 7);
  EXPECT_EQ(piece.width, 2 * 15);
  EXPECT_EQ(piece.height, 2 * 15);
  ASSERT_EQ(piece.pixels.size(), static_cast<std::size_t>(piece.width * piece.height));
  for (int y = 0; y < piece.height; ++y) {
    for (int x = 0; x < piece.width; ++x) {
      const bool crossed = (piece.x + x) / 2 == 15;
      EXPECT_EQ(piece.pixels[static_cast<std::size_t>(y * piece.width + x)],
                crossed ? 0xFF000000u | RgbColor(255, 0, 0) : 0u)
          << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace spektralyse
