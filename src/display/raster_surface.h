#pragma once

// A drawing surface that paints into a plain RGBA pixel buffer, without a
// toolkit: the browser's canvas shows the buffer. It keeps the surface's
// pixel rules (a thin line leaves out its end pixel, a rectangle covers
// (x1, y1) ... (x2 - 1, y2 - 1), dashes and dots of a thin pen) at a whole
// device pixel ratio, where every pixel of the drawing becomes a block of
// ratio x ratio device pixels, as the window's image is at ratio 2.
//
// Texts are not rasterised here: each is kept with its place, colour and
// room, in drawing order, for the canvas to write with the browser's font
// over the pixels. What was painted over a text after it was placed comes
// once more in an overlay, for the canvas to lay over the texts, so the
// order of the drawing holds. Text widths come from a measure the surface
// is given (the canvas font's); without one a character counts 6 pixels.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "drawing_surface.h"

namespace spektralyse {

// A text's box in device pixels with what was painted over it after the
// text was placed: those pixels as the picture has them, every other pixel
// transparent (all bytes 0).
struct OverPiece {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // row by row
};

struct PlacedText {
  int x = 0;
  int y = 0;
  std::string text;
  Color color = 0x000000;
  // The column the text must end before (condensed to fit); 0 for none.
  int right_limit = 0;
};

class RasterSurface final : public DrawingSurface {
 public:
  using TextMeasure = std::function<int(std::string_view)>;

  // A drawing of width x height pixels at a whole device pixel ratio (1 or
  // more), all white.
  RasterSurface(int width, int height, int ratio, TextMeasure measure = {});

  int DeviceWidth() const { return width_ * ratio_; }
  int DeviceHeight() const { return height_ * ratio_; }
  // Row by row, each pixel's bytes in the order red, green, blue, alpha.
  const std::vector<std::uint32_t>& Pixels() const { return pixels_; }
  const std::vector<PlacedText>& Texts() const { return texts_; }
  // One piece for each text whose box was painted over after the text was
  // placed, in the order of the texts; none where nothing was.
  std::vector<OverPiece> OverTexts() const;
  // The colour at a pixel of the drawing (not a device pixel).
  Color PixelAt(int x, int y) const;

  void SetPenColor(Color color) override { pen_color_ = color; }
  void SetPenStyle(PenStyle style) override { pen_style_ = style; }
  void SetPenWidth(int width) override { pen_width_ = width; }
  void SetBrushStyle(BrushStyle style) override { brush_style_ = style; }
  void SetBrushColor(Color color) override { brush_color_ = color; }
  void SetFontColor(Color color) override { font_color_ = color; }

  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void TextOut(int x, int y, std::string_view text) override;
  void TextOutWithin(int x, int y, std::string_view text, int right_limit) override;
  int TextWidth(std::string_view text) override;
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;

 private:
  void Plot(int x, int y, Color color);
  void FillBox(int x1, int y1, int x2, int y2, Color color);  // x1 ... x2 - 1
  void Disc(int x, int y, int width, Color color);
  void ThinLine(int x1, int y1, int x2, int y2);
  void WideLine(int x1, int y1, int x2, int y2);
  void PlaceText(int x, int y, std::string_view text, int right_limit, int width);

  int width_;
  int height_;
  int ratio_;
  TextMeasure measure_;
  std::vector<std::uint32_t> pixels_;
  std::vector<PlacedText> texts_;
  // The texts' boxes, and for every pixel how many texts were placed
  // before it was last painted.
  struct TextBox {
    int x1, y1, x2, y2;
  };
  std::vector<TextBox> text_boxes_;
  std::vector<std::uint16_t> painted_after_;
  Color pen_color_ = 0x000000;
  PenStyle pen_style_ = PenStyle::kSolid;
  int pen_width_ = 1;
  BrushStyle brush_style_ = BrushStyle::kSolid;
  Color brush_color_ = 0xFFFFFF;
  Color font_color_ = 0x000000;
  int x_ = 0;
  int y_ = 0;
};

}  // namespace spektralyse
