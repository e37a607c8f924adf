#include "qimage_surface.h"

#include <QColor>
#include <QFontMetricsF>
#include <QLineF>
#include <QPaintEngine>
#include <QPen>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QString>
#include <algorithm>
#include <cstdlib>

#include "arial_font.h"
#include "pixel_rounding.h"

namespace spektralyse {
namespace {

// A wide pen is centred on the pixel centres, which QPainter places half a
// pixel right of and below the integer coordinates.
constexpr qreal kPixelCentre = 0.5;

QColor ToQColor(Color color) { return QColor(RedOf(color), GreenOf(color), BlueOf(color)); }

Qt::PenStyle ToQtStyle(PenStyle style) {
  switch (style) {
    case PenStyle::kDash:
      return Qt::DashLine;
    case PenStyle::kDot:
      return Qt::DotLine;
    case PenStyle::kDashDot:
      return Qt::DashDotLine;
    case PenStyle::kSolid:
      break;
  }
  return Qt::SolidLine;
}

// The last pixel a width-1 line from a towards b paints: one step short of b
// along the longer axis, the other coordinate interpolated. a != b.
QPoint LastPixelBefore(QPoint a, QPoint b) {
  const int dx = b.x() - a.x();
  const int dy = b.y() - a.y();
  const int steps = std::max(std::abs(dx), std::abs(dy));
  const auto short_of = [steps](int d) {
    return Nearest(static_cast<long double>(d) * (steps - 1) / steps);
  };
  return {a.x() + short_of(dx), a.y() + short_of(dy)};
}

// The texts of a redraw carry numbers that change with the signal; the store
// of shaped texts starts afresh once it holds several redraws' worth.
constexpr qsizetype kMaxShapedTexts = 512;

// The window's font, drawn without antialiasing.
QFont CanvasFont() {
  QFont font = ArialFont(kWindowFontPixels);
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

}  // namespace

QImageSurface::QImageSurface(QPaintDevice& device)
    : painter_(&device),
      font_(CanvasFont()),
      metrics_(font_),
      high_density_(device.devicePixelRatio() != 1.0) {
  painter_.setFont(font_);
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setRenderHint(QPainter::TextAntialiasing, false);
  // At other ratios a static text may place its glyphs a device pixel away
  // from drawText, and other engines (a vector export) get drawText as is.
  const QPaintEngine* engine = painter_.paintEngine();
  static_text_ = engine != nullptr && engine->type() == QPaintEngine::Raster &&
                 device.devicePixelRatio() == 1.0;
  static_text_top_ = metrics_.ascent() - QFontMetricsF(font_).ascent();
}

void QImageSurface::SetPenColor(Color color) {
  pen_color_ = color;
  pen_changed_ = true;
}

void QImageSurface::SetPenStyle(PenStyle style) {
  pen_style_ = style;
  pen_changed_ = true;
}

void QImageSurface::SetPenWidth(int width) {
  pen_width_ = width;
  pen_changed_ = true;
}

void QImageSurface::SetBrushStyle(BrushStyle style) { brush_style_ = style; }

void QImageSurface::SetBrushColor(Color color) { brush_color_ = color; }

void QImageSurface::SetFontColor(Color color) { font_color_ = color; }

void QImageSurface::UsePen() {
  if (!pen_changed_) return;
  // A square end on a width-1 pen paints both end pixels, so LineTo can
  // choose its last pixel itself.
  painter_.setPen(WidePen() ? QPen(ToQColor(pen_color_), pen_width_, ToQtStyle(pen_style_),
                                   Qt::RoundCap, Qt::RoundJoin)
                            : QPen(ToQColor(pen_color_), 1, ToQtStyle(pen_style_),
                                   high_density_ ? Qt::FlatCap : Qt::SquareCap, Qt::MiterJoin));
  pen_changed_ = false;
}

void QImageSurface::MoveTo(int x, int y) { position_ = QPoint(x, y); }

void QImageSurface::LineTo(int x, int y) {
  const QPoint from = position_;
  const QPoint to(x, y);
  position_ = to;
  UsePen();
  if (from == to) return;  // a line of no length paints nothing, thin or wide
  if (WidePen()) {
    DrawWideLine(from, to);
  } else if (high_density_) {
    DrawThinLineAtHighDensity(from, to);
  } else {
    painter_.drawLine(from, LastPixelBefore(from, to));
  }
}

void QImageSurface::DrawThinLineAtHighDensity(QPoint from, QPoint to) {
  // Through the pixel centres from the near edge of the first pixel to the
  // far edge of the last one, with flat ends: the pixels of the line at
  // ratio 1, and dots and dashes as long as there.
  const QLineF line(from, to);
  const QPointF half_step = (line.p2() - line.p1()) / line.length() * kPixelCentre;
  const QPointF centre(kPixelCentre, kPixelCentre);
  painter_.drawLine(QLineF(line.p1() + centre - half_step,
                           QPointF(LastPixelBefore(from, to)) + centre + half_step));
}

void QImageSurface::DrawWideLine(QPoint from, QPoint to) {
  if (pen_style_ == PenStyle::kSolid && (from.x() == to.x() || from.y() == to.y())) {
    // Along an axis the round ends reach exactly the pixels of the box
    // widened by half the (odd) pen width on every side (the diagonal neighbours of an
    // end lie within the radius for width 3), so a filled box is the same
    // picture at a fraction of the cost of stroking. Most segments of the
    // sampled curves are such vertical runs.
    const int half = pen_width_ / 2;
    const QRect box(QPoint(std::min(from.x(), to.x()) - half, std::min(from.y(), to.y()) - half),
                    QPoint(std::max(from.x(), to.x()) + half, std::max(from.y(), to.y()) + half));
    painter_.fillRect(box, ToQColor(pen_color_));
    return;
  }
  painter_.drawLine(QLineF(from, to).translated(kPixelCentre, kPixelCentre));
}

void QImageSurface::TextOut(int x, int y, std::string_view text) {
  const QString string = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  const ShapedText& shaped = Shaped(string);
  if (brush_style_ == BrushStyle::kSolid) {
    painter_.fillRect(QRect(x, y, shaped.advance, metrics_.height()), ToQColor(brush_color_));
  }
  painter_.setPen(ToQColor(font_color_));
  pen_changed_ = true;
  if (static_text_) {
    painter_.drawStaticText(QPointF(x, y + static_text_top_), shaped.layout);
  } else {
    painter_.drawText(x, y + metrics_.ascent(), string);
  }
  position_ = QPoint(x + shaped.advance, y);
}

void QImageSurface::TextOutWithin(int x, int y, std::string_view text, int right_limit) {
  const QString string = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  const int advance = Shaped(string).advance;
  const int room = right_limit - x;
  if (advance <= room || room <= 0) {
    TextOut(x, y, text);
    return;
  }
  // Condensed about the text's left end; a solid brush fills the room only.
  if (brush_style_ == BrushStyle::kSolid) {
    painter_.fillRect(QRect(x, y, room, metrics_.height()), ToQColor(brush_color_));
  }
  painter_.save();
  painter_.setPen(ToQColor(font_color_));
  painter_.translate(x, y + metrics_.ascent());
  painter_.scale(static_cast<qreal>(room) / advance, 1.0);
  painter_.drawText(0, 0, string);
  painter_.restore();
  pen_changed_ = true;
  position_ = QPoint(right_limit, y);
}

int QImageSurface::TextWidth(std::string_view text) {
  return metrics_.horizontalAdvance(
      QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

const QImageSurface::ShapedText& QImageSurface::Shaped(const QString& text) {
  auto found = shaped_texts_.constFind(text);
  if (found != shaped_texts_.constEnd()) return *found;
  if (shaped_texts_.size() >= kMaxShapedTexts) shaped_texts_.clear();
  ShapedText shaped{QStaticText(text), metrics_.horizontalAdvance(text)};
  shaped.layout.setTextFormat(Qt::PlainText);
  shaped.layout.setPerformanceHint(QStaticText::AggressiveCaching);
  shaped.layout.prepare(QTransform(), font_);
  return *shaped_texts_.insert(text, std::move(shaped));
}

void QImageSurface::Rectangle(int x1, int y1, int x2, int y2) {
  if (brush_style_ == BrushStyle::kSolid) {
    painter_.fillRect(QRect(x1, y1, x2 - x1, y2 - y1), ToQColor(brush_color_));
  }
  UsePen();
  painter_.setBrush(Qt::NoBrush);
  // QPainter's outline of a w x h rectangle spans w + 1 pixels.
  if (CentredStrokes()) {
    painter_.drawRect(QRectF(x1 + kPixelCentre, y1 + kPixelCentre, x2 - x1 - 1, y2 - y1 - 1));
  } else {
    painter_.drawRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
  }
}

void QImageSurface::Ellipse(int x1, int y1, int x2, int y2) {
  UsePen();
  if (brush_style_ == BrushStyle::kSolid) {
    painter_.setBrush(ToQColor(brush_color_));
  } else {
    painter_.setBrush(Qt::NoBrush);
  }
  if (CentredStrokes()) {
    painter_.drawEllipse(QRectF(x1 + kPixelCentre, y1 + kPixelCentre, x2 - x1 - 1, y2 - y1 - 1));
  } else {
    painter_.drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
  }
}

}  // namespace spektralyse
