/*
 * Paints lines, shapes and texts through QImageSurface onto a small grey image and reads single
 * pixels back to pin down exactly which ones are covered. The fixture owns the image; Paint draws
 * on it through a short-lived surface, and the helpers then list the pen-coloured pixels of a row
 * or column for comparison with a computed range. Expected text extents come from font metrics
 * built separately from the surface.
 */
#include "qimage_surface.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <algorithm>
#include <set>
#include <vector>

namespace spektralyse {
namespace {

constexpr QRgb kPaper = 0xFF808080;  // grey: neither the pen nor the brush
// A Color holds red in its low byte, a QRgb holds it above green and blue, so the same red is
// written differently in the two constants.
constexpr Color kInk = 0x0000FF;     // red
constexpr QRgb kInkRgb = 0xFFFF0000;

class QImageSurfaceTest : public testing::Test {
 protected:
  QImageSurfaceTest() : image_(60, 40, QImage::Format_RGB32) {
    // At ratio 1 a logical coordinate is also the index that pixel() takes, which the helpers rely
    // on.
    image_.setDevicePixelRatio(1.0);
    image_.fill(kPaper);
  }

  // Runs the drawing on a fresh surface with a red pen and font and a clear
  // brush; the surface ends (and stops painting) before the image is read.
  template <typename Draw>
  void Paint(Draw draw) {
    // The image is not refilled here, so a second Paint in one test draws over the first unless
    // the test fills the image in between.
    QImageSurface surface(image_);
    surface.SetPenColor(kInk);
    surface.SetFontColor(kInk);
    surface.SetBrushStyle(BrushStyle::kClear);
    draw(surface);
  }

  // The inked pixels of one row or one column, as coordinates along it.
  std::vector<int> InkedInRow(int y) const {
    std::vector<int> xs;
    for (int x = 0; x < image_.width(); ++x) {
      // Only the exact pen colour counts; a blended edge pixel would be missed. Scanning upwards
      // gives ascending coordinates, so results compare directly with Range.
      if (image_.pixel(x, y) == kInkRgb) xs.push_back(x);
    }
    return xs;
  }
  std::vector<int> InkedInColumn(int x) const {
    std::vector<int> ys;
    for (int y = 0; y < image_.height(); ++y) {
      if (image_.pixel(x, y) == kInkRgb) ys.push_back(y);
    }
    return ys;
  }
  int InkedCount() const {
    int count = 0;
    for (int y = 0; y < image_.height(); ++y) count += static_cast<int>(InkedInRow(y).size());
    return count;
  }

  QImage image_;
};

QFontMetrics CanvasMetrics() {
  QFont font("Arial");
  // Has to agree with the font and size the surface draws with, or the expected text widths and
  // heights below no longer apply.
  font.setPixelSize(11);
  return QFontMetrics(font);
}

std::vector<int> Range(int from, int to) {
  std::vector<int> values;
  for (int v = from; v <= to; ++v) values.push_back(v);
  return values;
}

// The start pixel is painted and the end pixel is not, so the covered range depends on direction:
// 10 to 20 inks 10 to 19, but 20 to 10 inks 11 to 20.
TEST_F(QImageSurfaceTest, ThinLinesLeaveOutTheirEndPixelInEveryDirection) {
  Paint([](DrawingSurface& s) {
    DrawLine(s, 10, 5, 20, 5);    // rightwards
    DrawLine(s, 20, 8, 10, 8);    // leftwards
    DrawLine(s, 30, 10, 30, 20);  // downwards
    DrawLine(s, 35, 20, 35, 10);  // upwards
    DrawLine(s, 40, 30, 40, 30);  // nothing
  });
  EXPECT_EQ(InkedInRow(5), Range(10, 19));
  EXPECT_EQ(InkedInRow(8), Range(11, 20));
  EXPECT_EQ(InkedInColumn(30), Range(10, 19));
  EXPECT_EQ(InkedInColumn(35), Range(11, 20));
  EXPECT_EQ(image_.pixel(40, 30), kPaper);
}

TEST_F(QImageSurfaceTest, AThinPolylinePaintsEveryVertexButTheLast) {
  Paint([](DrawingSurface& s) {
    s.MoveTo(5, 5);
    s.LineTo(11, 11);  // diagonal
    s.LineTo(11, 20);
    s.LineTo(5, 20);
  });
  EXPECT_EQ(image_.pixel(5, 5), kInkRgb);
  EXPECT_EQ(image_.pixel(10, 10), kInkRgb);
  EXPECT_EQ(image_.pixel(11, 11), kInkRgb);
  EXPECT_EQ(image_.pixel(11, 20), kInkRgb);
  EXPECT_EQ(image_.pixel(6, 20), kInkRgb);
  EXPECT_EQ(image_.pixel(5, 20), kPaper);
  // Each segment contributes its start but not its end: 6 pixels on the diagonal (5 to 10), 9
  // downwards (11 to 19) and 6 leftwards (11 to 6).
  EXPECT_EQ(InkedCount(), 6 + 9 + 6);
}

TEST_F(QImageSurfaceTest, AWidePenIsCentredAndCoversItsEnds) {
  Paint([](DrawingSurface& s) {
    s.SetPenWidth(3);
    DrawLine(s, 10, 10, 20, 10);
    DrawLine(s, 40, 30, 40, 20);  // upwards
    DrawLine(s, 50, 5, 50, 5);    // no length: nothing
  });
  // Unlike a thin line, one of width 3 includes both ends and reaches one pixel past them: 10 to
  // 20 inks 9 to 21.
  for (const int y : {9, 10, 11}) EXPECT_EQ(InkedInRow(y), Range(9, 21)) << "row " << y;
  EXPECT_TRUE(InkedInRow(8).empty());
  EXPECT_TRUE(InkedInRow(12).empty());
  for (const int x : {39, 40, 41}) EXPECT_EQ(InkedInColumn(x), Range(19, 31)) << "column " << x;
  EXPECT_TRUE(InkedInColumn(42).empty());
  EXPECT_TRUE(InkedInColumn(50).empty());
}

TEST_F(QImageSurfaceTest, RectangleAndEllipseCoverTheBoxUpToOneLessThanTheSecondCorner) {
  Paint([](DrawingSurface& s) {
    s.Rectangle(5, 5, 15, 12);
    s.Ellipse(30, 10, 41, 21);  // a circle of 11 pixels, as the support markers
  });
  EXPECT_EQ(InkedInRow(5), Range(5, 14));
  EXPECT_EQ(InkedInColumn(5), Range(5, 11));
  EXPECT_EQ(image_.pixel(10, 8), kPaper);  // clear brush: outline only
  // Row 15 and column 35 pass through the circle's centre, so each meets the outline at just two
  // pixels, the first and last of the box.
  EXPECT_EQ(InkedInRow(15), (std::vector<int>{30, 40}));
  EXPECT_EQ(InkedInColumn(35), (std::vector<int>{10, 20}));
}

TEST_F(QImageSurfaceTest, ASolidBrushFillsTheBoxAndAWidePenStraddlesTheOutline) {
  Paint([](DrawingSurface& s) {
    s.SetBrushStyle(BrushStyle::kSolid);
    s.SetBrushColor(0xFFFFFF);
    s.SetPenWidth(3);
    s.Rectangle(10, 10, 30, 25);
  });
  EXPECT_EQ(image_.pixel(20, 17), 0xFFFFFFFFu);
  // The outline itself runs along columns 10 and 29, as 30 is excluded; a width of 3 adds one
  // pixel on either side of each.
  EXPECT_EQ(InkedInRow(17), (std::vector<int>{9, 10, 11, 28, 29, 30}));
  EXPECT_EQ(InkedInColumn(20), (std::vector<int>{9, 10, 11, 23, 24, 25}));
}

TEST_F(QImageSurfaceTest, TextHangsFromItsTopLeftCornerAndMovesThePosition) {
  Paint([](DrawingSurface& s) {
    s.TextOut(4, 10, "E");
    s.LineTo(50, 10);
  });
  const QFontMetrics metrics = CanvasMetrics();
  // The pixel expectations for text hold for this substitute for Arial, so a machine that resolves
  // the name to another font is reported here.
  EXPECT_EQ(QFontInfo(QFont("Arial")).family(), "Liberation Sans");
  // The line starts where the text ended; the capital sits below the
  // internal leading, so row 10 holds only the line.
  EXPECT_EQ(InkedInRow(10), Range(4 + metrics.horizontalAdvance("E"), 49));
  // Column 5 lies just inside the left edge of the text and runs through the upright of the E.
  const std::vector<int> stem = InkedInColumn(5);
  ASSERT_FALSE(stem.empty());
  EXPECT_GT(stem.front(), 10);
  EXPECT_LT(stem.back(), 10 + metrics.height());
  EXPECT_TRUE(InkedInRow(9).empty());
}

TEST_F(QImageSurfaceTest, OnlyASolidBrushPaintsTheBoxBehindText) {
  const QFontMetrics metrics = CanvasMetrics();
  const QRect box(20, 20, metrics.horizontalAdvance("E"), metrics.height());
  const auto colours_in_box = [&] {
    std::set<QRgb> colours;
    for (int y = box.top(); y <= box.bottom(); ++y) {
      for (int x = box.left(); x <= box.right(); ++x) colours.insert(image_.pixel(x, y));
    }
    return colours;
  };
  Paint([](DrawingSurface& s) { s.TextOut(20, 20, "E"); });
  EXPECT_EQ(colours_in_box(), (std::set<QRgb>{kPaper, kInkRgb}));
  // Drawn over the first text without refilling. Paper must be gone from the set, which shows that
  // the brush covers the whole box and the letter is painted on top of it.
  Paint([](DrawingSurface& s) {
    s.SetBrushStyle(BrushStyle::kSolid);
    s.SetBrushColor(0xFFFFFF);
    s.TextOut(20, 20, "E");
  });
  EXPECT_EQ(colours_in_box(), (std::set<QRgb>{0xFFFFFFFF, kInkRgb}));
}

// A text that fits its room is drawn as ever; one that would run past the
// limit is condensed into the room, its height kept.
TEST_F(QImageSurfaceTest, ATextRunningPastItsLimitIsCondensedIntoTheRoom) {
  const QFontMetrics metrics = CanvasMetrics();
  const int width = metrics.horizontalAdvance("EEEE");
  Paint([&](DrawingSurface& s) { s.TextOut(4, 10, "EEEE"); });
  const QImage plain = image_.copy();
  const std::vector<int> plain_stem = InkedInColumn(5);
  image_.fill(kPaper);
  // The limit falls exactly where the text's advance ends, which still counts as fitting, so the
  // image must match the plain one pixel for pixel.
  Paint([&](DrawingSurface& s) { s.TextOutWithin(4, 10, "EEEE", 4 + width); });
  EXPECT_TRUE(image_ == plain);

  image_.fill(kPaper);
  const int limit = 4 + width / 2;
  Paint([&](DrawingSurface& s) { s.TextOutWithin(4, 10, "EEEE", limit); });
  std::vector<int> columns;
  // Both start outside the image, so the first inked pixel replaces them.
  int top = image_.height();
  int bottom = -1;
  for (int y = 0; y < image_.height(); ++y) {
    for (int x : InkedInRow(y)) {
      columns.push_back(x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  ASSERT_FALSE(columns.empty());
  EXPECT_GE(*std::min_element(columns.begin(), columns.end()), 4);
  EXPECT_LT(*std::max_element(columns.begin(), columns.end()), limit);
  // All four letters' stems are there, in half the width.
  EXPECT_GT(*std::max_element(columns.begin(), columns.end()), 4 + width / 3);
  ASSERT_FALSE(plain_stem.empty());
  // The upright of the plain E spans the capital's full height, so its first and last rows serve
  // as the reference for the condensed text.
  EXPECT_EQ(top, plain_stem.front());
  EXPECT_EQ(bottom, plain_stem.back());
}

}  // namespace
}  // namespace spektralyse
