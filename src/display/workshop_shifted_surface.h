#pragma once

// A drawing surface that hands every call on to another one, moved down by
// a number of rows: the renderer's picture draws each workshop page, laid
// out from its own top, at its place below the page before.

#include "drawing_surface.h"

namespace spektralyse {

class WorkshopShiftedSurface final : public DrawingSurface {
 public:
  WorkshopShiftedSurface(DrawingSurface& target, int rows) : target_(target), rows_(rows) {}

  void SetPenColor(Color color) override { target_.SetPenColor(color); }
  void SetPenStyle(PenStyle style) override { target_.SetPenStyle(style); }
  void SetPenWidth(int width) override { target_.SetPenWidth(width); }
  void SetBrushStyle(BrushStyle style) override { target_.SetBrushStyle(style); }
  void SetBrushColor(Color color) override { target_.SetBrushColor(color); }
  void SetFontColor(Color color) override { target_.SetFontColor(color); }

  void MoveTo(int x, int y) override { target_.MoveTo(x, y + rows_); }
  void LineTo(int x, int y) override { target_.LineTo(x, y + rows_); }
  void TextOut(int x, int y, std::string_view text) override {
    target_.TextOut(x, y + rows_, text);
  }
  void TextOutWithin(int x, int y, std::string_view text, int right_limit) override {
    target_.TextOutWithin(x, y + rows_, text, right_limit);
  }
  int TextWidth(std::string_view text) override { return target_.TextWidth(text); }
  void Rectangle(int x1, int y1, int x2, int y2) override {
    target_.Rectangle(x1, y1 + rows_, x2, y2 + rows_);
  }
  void Ellipse(int x1, int y1, int x2, int y2) override {
    target_.Ellipse(x1, y1 + rows_, x2, y2 + rows_);
  }

 private:
  DrawingSurface& target_;
  const int rows_;
};

}  // namespace spektralyse
