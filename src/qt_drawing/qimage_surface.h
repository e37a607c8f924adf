#pragma once

// The drawing surface the window shows: a QImage painted with QPainter,
// without antialiasing, so the integer coordinates of the plots address
// whole pixels. Any other paint device (an SVG generator for the figure
// export) takes the same painter calls, so it gets the same geometry.
//
// How the canvas rules map onto QPainter:
// - Pens of width 1 draw their lines from the start pixel up to the pixel
//   before the end (the end pixel itself stays untouched); horizontal and
//   vertical lines, which are nearly all the lines of the plots, come out
//   exactly so, slanted ones follow QPainter's own line stepping.
// - Wider pens behave like the classic wide pen of a window canvas: centred
//   on the line, with round ends and joins, so a line of width 3 covers its
//   end point and the pixels one to each side of it. A round end of radius
//   1.5 reaches the diagonal neighbours (distance 1.41), so at width 3 the
//   ends come out square.
// - Rectangle and Ellipse cover (x1, y1) ... (x2 - 1, y2 - 1); a solid brush
//   fills that box (or the ellipse in it) before the outline is drawn.
// - On a device with more than one device pixel per logical pixel (a
//   high-density screen) every coordinate stays in logical pixels and QPainter
//   scales it: a width-1 pen then covers several device pixels and is centred
//   on its line like a wide one. Thin lines and outlines are therefore drawn
//   through the pixel centres, lines with flat ends at the outer edges of
//   their first and last pixel, so they cover exactly the logical pixels they
//   cover at ratio 1 and keep the lengths of their dots and dashes. Slanted
//   lines, ellipses and text come out at the full device resolution.
// - Text is "Arial" at 11 pixels (fontconfig resolves it to Liberation Sans),
//   drawn without antialiasing, its top-left corner at the given point; a
//   solid brush paints the box of the text (advance x line height) first.
//   A redraw writes the same few dozen texts every time, so each text is
//   shaped once and kept with its advance; on an image at one device pixel
//   per pixel it is drawn as a static text, which paints the same pixels as
//   drawText without shaping it again.
//
// The drawing state (pen, brush, font colour, current position) lives as
// long as the surface. It starts like a fresh canvas: black solid pen of
// width 1, solid white brush, black text, position (0, 0).

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QStaticText>
#include <QString>

#include "drawing_surface.h"

namespace spektralyse {

class QImageSurface final : public DrawingSurface {
 public:
  // Paints into device (normally a QImage), which must outlive the surface;
  // painting ends when the surface is destroyed. Needs a QGuiApplication
  // for the font.
  explicit QImageSurface(QPaintDevice& device);
  QImageSurface(const QImageSurface&) = delete;
  QImageSurface& operator=(const QImageSurface&) = delete;

  void SetPenColor(Color color) override;
  void SetPenStyle(PenStyle style) override;
  void SetPenWidth(int width) override;
  void SetBrushStyle(BrushStyle style) override;
  void SetBrushColor(Color color) override;
  void SetFontColor(Color color) override;

  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void TextOut(int x, int y, std::string_view text) override;
  void TextOutWithin(int x, int y, std::string_view text, int right_limit) override;
  int TextWidth(std::string_view text) override;
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;

 private:
  // Hands the pen to the painter when it changed since the last drawing.
  void UsePen();
  bool WidePen() const { return pen_width_ > 1; }
  struct ShapedText {
    QStaticText layout;
    int advance = 0;
  };
  const ShapedText& Shaped(const QString& text);
  // Whether outlines are stroked through the pixel centres.
  bool CentredStrokes() const { return WidePen() || high_density_; }
  void DrawThinLineAtHighDensity(QPoint from, QPoint to);
  void DrawWideLine(QPoint from, QPoint to);

  QPainter painter_;
  QFont font_;
  QFontMetrics metrics_;
  const bool high_density_;

  Color pen_color_ = 0x000000;
  PenStyle pen_style_ = PenStyle::kSolid;
  int pen_width_ = 1;
  bool pen_changed_ = true;
  BrushStyle brush_style_ = BrushStyle::kSolid;
  Color brush_color_ = 0xFFFFFF;
  Color font_color_ = 0x000000;
  QPoint position_{0, 0};

  QHash<QString, ShapedText> shaped_texts_;
  bool static_text_ = false;
  // From the top of a static text's box to the top of drawText's line.
  qreal static_text_top_ = 0.0;
};

}  // namespace spektralyse
