#include "raster_surface.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "pixel_rounding.h"

namespace spektralyse {
namespace {

constexpr std::uint32_t kOpaque = 0xFF000000u;
// The canvas font's line height, as the window's 11-pixel Arial gives it.
constexpr int kTextHeight = 13;

// On and off runs of a thin pen's pattern, in pixels along the line.
struct DashPattern {
  std::array<int, 4> runs;
  int count;
};

DashPattern PatternOf(PenStyle style) {
  switch (style) {
    case PenStyle::kDash:
      return {{4, 2, 0, 0}, 2};
    case PenStyle::kDot:
      return {{1, 2, 0, 0}, 2};
    case PenStyle::kDashDot:
      return {{4, 2, 1, 2}, 4};
    case PenStyle::kSolid:
      break;
  }
  return {{1, 0, 0, 0}, 1};
}

// Whether the pattern paints its pixel number `step` (from 0).
bool PatternPaints(const DashPattern& pattern, int step) {
  int period = 0;
  for (int k = 0; k < pattern.count; ++k) period += pattern.runs[k];
  int place = step % period;
  for (int k = 0; k < pattern.count; ++k) {
    if (place < pattern.runs[k]) return k % 2 == 0;
    place -= pattern.runs[k];
  }
  return true;
}

}  // namespace

RasterSurface::RasterSurface(int width, int height, int ratio, TextMeasure measure)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      ratio_(std::max(ratio, 1)),
      measure_(std::move(measure)),
      pixels_(static_cast<std::size_t>(width_ * ratio_) * static_cast<std::size_t>(height_ * ratio_),
              kOpaque | 0xFFFFFFu),
      painted_after_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0) {}

std::vector<OverPiece> RasterSurface::OverTexts() const {
  std::vector<OverPiece> pieces;
  const auto row_length = static_cast<std::size_t>(DeviceWidth());
  for (std::size_t i = 0; i < text_boxes_.size(); ++i) {
    const TextBox& box = text_boxes_[i];
    const int x1 = std::max(box.x1, 0);
    const int y1 = std::max(box.y1, 0);
    const int x2 = std::min(box.x2, width_);
    const int y2 = std::min(box.y2, height_);
    OverPiece piece;
    for (int y = y1; y < y2; ++y) {
      for (int x = x1; x < x2; ++x) {
        if (painted_after_[static_cast<std::size_t>(y * width_ + x)] <= i) continue;
        if (piece.pixels.empty()) {
          piece = {x1 * ratio_, y1 * ratio_, (x2 - x1) * ratio_, (y2 - y1) * ratio_, {}};
          piece.pixels.assign(static_cast<std::size_t>(piece.width) * piece.height, 0u);
        }
        for (int dy = 0; dy < ratio_; ++dy) {
          const int device_y = y * ratio_ + dy;
          const auto from = pixels_.begin() +
                            static_cast<std::ptrdiff_t>(static_cast<std::size_t>(device_y) * row_length +
                                                        static_cast<std::size_t>(x * ratio_));
          const auto to = piece.pixels.begin() +
                          static_cast<std::ptrdiff_t>((device_y - piece.y) * piece.width +
                                                      x * ratio_ - piece.x);
          std::copy(from, from + ratio_, to);
        }
      }
    }
    if (!piece.pixels.empty()) pieces.push_back(std::move(piece));
  }
  return pieces;
}

Color RasterSurface::PixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return pixels_[static_cast<std::size_t>(y * ratio_) * static_cast<std::size_t>(DeviceWidth()) +
                 static_cast<std::size_t>(x * ratio_)] &
         0xFFFFFFu;
}

void RasterSurface::Plot(int x, int y, Color color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  painted_after_[static_cast<std::size_t>(y * width_ + x)] =
      static_cast<std::uint16_t>(text_boxes_.size());
  const std::uint32_t value = kOpaque | color;
  const auto row_length = static_cast<std::size_t>(DeviceWidth());
  for (int dy = 0; dy < ratio_; ++dy) {
    std::uint32_t* row = pixels_.data() + static_cast<std::size_t>(y * ratio_ + dy) * row_length +
                         static_cast<std::size_t>(x * ratio_);
    std::fill(row, row + ratio_, value);
  }
}

void RasterSurface::FillBox(int x1, int y1, int x2, int y2, Color color) {
  x1 = std::max(x1, 0);
  y1 = std::max(y1, 0);
  x2 = std::min(x2, width_);
  y2 = std::min(y2, height_);
  if (x1 >= x2 || y1 >= y2) return;
  const std::uint32_t value = kOpaque | color;
  const auto row_length = static_cast<std::size_t>(DeviceWidth());
  const auto texts = static_cast<std::uint16_t>(text_boxes_.size());
  for (int y = y1; y < y2; ++y) {
    std::fill_n(painted_after_.begin() + y * width_ + x1, x2 - x1, texts);
  }
  for (int y = y1 * ratio_; y < y2 * ratio_; ++y) {
    std::uint32_t* row = pixels_.data() + static_cast<std::size_t>(y) * row_length;
    std::fill(row + x1 * ratio_, row + x2 * ratio_, value);
  }
}

void RasterSurface::Disc(int x, int y, int width, Color color) {
  // The pixels whose centres lie within half the width of (x, y), a row's
  // run at a time.
  const int half = width / 2;
  for (int dy = -half; dy <= half; ++dy) {
    int reach = half;
    while (4 * (reach * reach + dy * dy) > width * width) --reach;
    FillBox(x - reach, y + dy, x + reach + 1, y + dy + 1, color);
  }
}

void RasterSurface::MoveTo(int x, int y) {
  x_ = x;
  y_ = y;
}

void RasterSurface::LineTo(int x, int y) {
  const int x1 = x_;
  const int y1 = y_;
  x_ = x;
  y_ = y;
  if (x1 == x && y1 == y) return;  // a line of no length paints nothing, thin or wide
  if (pen_width_ > 1) {
    WideLine(x1, y1, x, y);
  } else {
    ThinLine(x1, y1, x, y);
  }
}

void RasterSurface::ThinLine(int x1, int y1, int x2, int y2) {
  // One pixel per step along the longer axis, the other coordinate
  // interpolated; the end pixel stays unpainted.
  const int dx = x2 - x1;
  const int dy = y2 - y1;
  const int steps = std::max(std::abs(dx), std::abs(dy));
  const DashPattern pattern = PatternOf(pen_style_);
  for (int step = 0; step < steps; ++step) {
    if (!PatternPaints(pattern, step)) continue;
    Plot(x1 + NearestQuotient(1LL * dx * step, steps), y1 + NearestQuotient(1LL * dy * step, steps),
         pen_color_);
  }
}

void RasterSurface::WideLine(int x1, int y1, int x2, int y2) {
  // Round ends: a disc of the pen's width at every pixel from end to end.
  const int dx = x2 - x1;
  const int dy = y2 - y1;
  const int steps = std::max(std::abs(dx), std::abs(dy));
  for (int step = 0; step <= steps; ++step) {
    Disc(x1 + NearestQuotient(1LL * dx * step, steps), y1 + NearestQuotient(1LL * dy * step, steps),
         pen_width_, pen_color_);
  }
}

int RasterSurface::TextWidth(std::string_view text) {
  return measure_ ? measure_(text) : DrawingSurface::TextWidth(text);
}

void RasterSurface::PlaceText(int x, int y, std::string_view text, int right_limit, int width) {
  // A solid brush fills the text's box (its width, the font's height) first.
  if (brush_style_ == BrushStyle::kSolid) FillBox(x, y, x + width, y + kTextHeight, brush_color_);
  texts_.push_back({x, y, std::string(text), font_color_, right_limit});
  // A glyph may reach a little past its advance and above or below the line.
  text_boxes_.push_back({x - 1, y - 1, x + width + 2, y + kTextHeight + 1});
}

void RasterSurface::TextOut(int x, int y, std::string_view text) {
  const int width = TextWidth(text);
  PlaceText(x, y, text, 0, width);
  x_ = x + width;
  y_ = y;
}

void RasterSurface::TextOutWithin(int x, int y, std::string_view text, int right_limit) {
  const int width = TextWidth(text);
  const int room = right_limit - x;
  if (width <= room || room <= 0) {
    TextOut(x, y, text);
    return;
  }
  PlaceText(x, y, text, right_limit, room);
  x_ = right_limit;
  y_ = y;
}

void RasterSurface::Rectangle(int x1, int y1, int x2, int y2) {
  if (brush_style_ == BrushStyle::kSolid) FillBox(x1, y1, x2, y2, brush_color_);
  if (x2 - x1 < 1 || y2 - y1 < 1) return;
  // The outline is centred on the box's outermost pixels: a wide pen
  // reaches as far outside as inside.
  const int outside = (pen_width_ - 1) / 2;
  const int inside = pen_width_ - outside;
  const int left = x1 - outside;
  const int top = y1 - outside;
  const int right = x2 + outside;
  const int bottom = y2 + outside;
  FillBox(left, top, right, y1 + inside, pen_color_);
  FillBox(left, y2 - inside, right, bottom, pen_color_);
  FillBox(left, top, x1 + inside, bottom, pen_color_);
  FillBox(x2 - inside, top, right, bottom, pen_color_);
}

void RasterSurface::Ellipse(int x1, int y1, int x2, int y2) {
  // The ellipse through the box's outermost pixels: the pixels whose
  // centres lie inside it, the outer ones of each row and column in the pen.
  const double cx = (x1 + x2 - 1) / 2.0;
  const double cy = (y1 + y2 - 1) / 2.0;
  const double rx = (x2 - x1) / 2.0;
  const double ry = (y2 - y1) / 2.0;
  if (rx <= 0 || ry <= 0) return;
  const auto inside = [&](int x, int y) {
    const double u = (x - cx) / rx;
    const double v = (y - cy) / ry;
    return u * u + v * v <= 1.0;
  };
  for (int y = y1; y < y2; ++y) {
    for (int x = x1; x < x2; ++x) {
      if (!inside(x, y)) continue;
      const bool edge = !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) ||
                        !inside(x, y + 1);
      if (edge) {
        Plot(x, y, pen_color_);
      } else if (brush_style_ == BrushStyle::kSolid) {
        Plot(x, y, brush_color_);
      }
    }
  }
}

}  // namespace spektralyse
