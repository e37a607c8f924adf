#pragma once

// What the plots draw on: the operations of a classic window canvas, with
// their exact pixel rules. LineTo leaves out its end pixel; Rectangle and
// Ellipse cover (x1, y1) ... (x2 - 1, y2 - 1); TextOut places the text by its
// top-left corner and moves the current position past it; a clear brush
// fills nothing and writes text without a background box.

#include <string_view>

#include "color_scheme.h"

namespace spektralyse {

enum class PenStyle { kSolid, kDash, kDot, kDashDot };
enum class BrushStyle { kSolid, kClear };

class DrawingSurface {
 public:
  virtual ~DrawingSurface() = default;

  virtual void SetPenColor(Color color) = 0;
  virtual void SetPenStyle(PenStyle style) = 0;
  virtual void SetPenWidth(int width) = 0;
  virtual void SetBrushStyle(BrushStyle style) = 0;
  virtual void SetBrushColor(Color color) = 0;
  virtual void SetFontColor(Color color) = 0;

  virtual void MoveTo(int x, int y) = 0;
  virtual void LineTo(int x, int y) = 0;
  // text is UTF-8.
  virtual void TextOut(int x, int y, std::string_view text) = 0;
  // The same for a text that must end before the column right_limit (a
  // control or a band's edge follows there): where it would run past, it is
  // condensed horizontally just enough, its height and place kept. A
  // surface that cannot measure text writes it as it is.
  virtual void TextOutWithin(int x, int y, std::string_view text, int right_limit) {
    (void)right_limit;
    TextOut(x, y, text);
  }
  // The width in pixels that TextOut gives the text. A surface that cannot
  // measure text counts 6 pixels a character, about the font's average.
  virtual int TextWidth(std::string_view text) {
    int characters = 0;
    for (const char byte : text) characters += (byte & 0xC0) != 0x80;  // UTF-8 lead bytes
    return 6 * characters;
  }
  virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
  virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
};

// The plots' "line a -> b": MoveTo(a), then LineTo(b), so b stays unpainted
// by a thin pen and becomes the current position.
inline void DrawLine(DrawingSurface& surface, int x1, int y1, int x2, int y2) {
  surface.MoveTo(x1, y1);
  surface.LineTo(x2, y2);
}

}  // namespace spektralyse
