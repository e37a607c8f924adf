// The drawing at a device pixel ratio of 2, as on a high-density screen: the
// same logical geometry at double resolution. Lines and outlines cover the
// same logical pixels as at ratio 1; the text and the slanted curves use the
// finer device pixels instead of being a scaled-up bitmap.

#include <gtest/gtest.h>

#include <QImage>
#include <functional>
#include <string>

#include "qimage_surface.h"
#include "recorded_redraw.h"
#include "view_drawing.h"

namespace spektralyse {
namespace {

constexpr QRgb kPaper = 0xFF808080;  // neither pen nor brush
constexpr Color kInk = 0x0000FF;
constexpr Color kFill = 0x00FF00;

using Drawing = std::function<void(DrawingSurface&)>;

QImage Render(QSize logical, qreal ratio, const Drawing& draw) {
  QImage image(logical * ratio, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(kPaper);
  QImageSurface surface(image);
  surface.SetPenColor(kInk);
  surface.SetBrushColor(kFill);
  draw(surface);
  return image;
}

// The whole drawing of the 1 s rectangle with a period of 2 s.
QImage RenderPlots(qreal ratio, bool white_background) {
  return Render(QSize(1018, 714), ratio, [&](DrawingSurface& surface) {
    DrawView(surface, PresetView(1, 0, white_background));
  });
}

struct Comparison {
  int pixels = 0;       // logical pixels compared
  int differing = 0;    // whose 2 x 2 device block is not the ratio-1 pixel throughout
  int fine_blocks = 0;  // blocks of more than one colour: detail finer than a logical pixel
};

// Compares the ratio-2 image, block by block, with the ratio-1 image inside area.
Comparison Compare(const QImage& single, const QImage& dense, QRect area) {
  Comparison c;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      ++c.pixels;
      const QRgb block[] = {dense.pixel(2 * x, 2 * y), dense.pixel(2 * x + 1, 2 * y),
                            dense.pixel(2 * x, 2 * y + 1), dense.pixel(2 * x + 1, 2 * y + 1)};
      bool uniform = true;
      bool equal = true;
      for (QRgb b : block) {
        uniform = uniform && b == block[0];
        equal = equal && b == single.pixel(x, y);
      }
      if (!uniform) ++c.fine_blocks;
      if (!equal) ++c.differing;
    }
  }
  return c;
}

struct PrimitiveCase {
  const char* name;
  Drawing draw;
  int rounder_corners = 0;  // blocks a round join of a wide pen may leave partly unpainted
};

// Lines along the axes, in every pen style, and rectangles with thin and
// wide outlines: at ratio 2 each logical pixel becomes a 2 x 2 block of
// exactly its ratio-1 colour, end pixels left out and corners included.
TEST(HighDensityImageTest, AxisParallelLinesAndRectanglesKeepTheirPixels) {
  const PrimitiveCase cases[] = {
      {"thin solid lines",
       [](DrawingSurface& s) {
         DrawLine(s, 3, 4, 40, 4);
         DrawLine(s, 38, 30, 2, 30);
         DrawLine(s, 7, 2, 7, 35);
         DrawLine(s, 50, 33, 50, 6);
         DrawLine(s, 20, 20, 21, 20);  // one pixel
       }},
      {"dotted, dashed and dash-dotted lines",
       [](DrawingSurface& s) {
         s.SetPenStyle(PenStyle::kDot);
         DrawLine(s, 2, 3, 55, 3);
         DrawLine(s, 4, 2, 4, 37);
         s.SetPenStyle(PenStyle::kDash);
         DrawLine(s, 2, 12, 55, 12);
         DrawLine(s, 30, 37, 30, 2);
         s.SetPenStyle(PenStyle::kDashDot);
         DrawLine(s, 55, 24, 2, 24);
         DrawLine(s, 44, 2, 44, 37);
       }},
      {"thin outlines, filled and clear",
       [](DrawingSurface& s) {
         s.Rectangle(3, 4, 25, 30);
         s.SetBrushStyle(BrushStyle::kClear);
         s.Rectangle(30, 2, 57, 20);
         s.Rectangle(40, 25, 42, 27);
       }},
      {"wide lines",
       [](DrawingSurface& s) {
         s.SetPenWidth(3);
         DrawLine(s, 5, 5, 40, 5);
         DrawLine(s, 50, 35, 50, 8);
         s.MoveTo(10, 12);
         s.LineTo(10, 30);
         s.LineTo(35, 30);
       }},
      // The round joins reach the outer corner pixel at ratio 1 but only
      // three of its four device pixels at ratio 2.
      {"wide outline",
       [](DrawingSurface& s) {
         s.SetPenWidth(3);
         s.SetBrushStyle(BrushStyle::kClear);
         s.Rectangle(20, 14, 44, 24);
       },
       4},
  };
  const QSize size(60, 40);
  for (const PrimitiveCase& c : cases) {
    SCOPED_TRACE(c.name);
    const QImage single = Render(size, 1.0, c.draw);
    const QImage dense = Render(size, 2.0, c.draw);
    ASSERT_EQ(dense.size(), size * 2);
    const Comparison comparison = Compare(single, dense, single.rect());
    EXPECT_EQ(comparison.differing, c.rounder_corners);
    EXPECT_NE(single, Render(size, 1.0, [](DrawingSurface&) {}));  // something was drawn
  }
}

// The whole drawing, scaled back to logical pixels, matches the ratio-1
// drawing but for glyph shapes, the ellipses of the markers and the steps of
// slanted lines; lines shifted by half a logical pixel would differ on every
// grid line and axis (about a tenth of the pixels). And the text, drawn at
// the device resolution, has detail finer than a logical pixel.
TEST(HighDensityImageTest, TheDrawingScaledBackMatchesTheRatioOneDrawing) {
  for (const bool white_background : {true, false}) {
    SCOPED_TRACE(white_background ? "white" : "black");
    const QImage single = RenderPlots(1.0, white_background);
    const QImage dense = RenderPlots(2.0, white_background);
    ASSERT_EQ(dense.size(), QSize(2036, 1428));
    EXPECT_EQ(dense.deviceIndependentSize(), QSizeF(1018, 714));

    const Comparison whole = Compare(single, dense, single.rect());
    EXPECT_LT(whole.differing, whole.pixels / 40) << whole.differing;

    // The first header band with its title.
    const Comparison title = Compare(single, dense, QRect(196, 1, 400, 25));
    EXPECT_GT(title.fine_blocks, 200);
  }
}

}  // namespace
}  // namespace spektralyse
