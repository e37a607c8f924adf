#pragma once

// A drawing surface that keeps a list of what was drawn, with the pen, brush
// and font colour in force at each call, so tests can check coordinates,
// texts and colours without looking at pixels. State changes show in the
// state of the drawing calls that follow them.

#include <string>
#include <string_view>
#include <vector>

#include "drawing_surface.h"

namespace spektralyse {

struct SurfaceState {
  Color pen_color = 0x000000;
  PenStyle pen_style = PenStyle::kSolid;
  int pen_width = 1;
  BrushStyle brush_style = BrushStyle::kSolid;
  Color brush_color = 0xFFFFFF;
  Color font_color = 0x000000;

  bool operator==(const SurfaceState&) const = default;
};

enum class DrawKind { kMoveTo, kLineTo, kTextOut, kRectangle, kEllipse };

struct DrawCall {
  DrawKind kind = DrawKind::kMoveTo;
  // kLineTo: from (x1, y1) to (x2, y2). kRectangle, kEllipse: the box.
  // kMoveTo, kTextOut: the point in (x1, y1), repeated in (x2, y2).
  int x1 = 0;
  int y1 = 0;
  int x2 = 0;
  int y2 = 0;
  std::string text;  // kTextOut only
  SurfaceState state;
  int right_limit = 0;  // kTextOut drawn within a limit: the column it must end before

  bool Vertical() const { return kind == DrawKind::kLineTo && x1 == x2; }
  bool Horizontal() const { return kind == DrawKind::kLineTo && y1 == y2; }
};

class RecordingSurface final : public DrawingSurface {
 public:
  void SetPenColor(Color color) override { state_.pen_color = color; }
  void SetPenStyle(PenStyle style) override { state_.pen_style = style; }
  void SetPenWidth(int width) override { state_.pen_width = width; }
  void SetBrushStyle(BrushStyle style) override { state_.brush_style = style; }
  void SetBrushColor(Color color) override { state_.brush_color = color; }
  void SetFontColor(Color color) override { state_.font_color = color; }

  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  // Without a font the recorder cannot measure the text: the current
  // position stays at the text's corner.
  void TextOut(int x, int y, std::string_view text) override;
  void TextOutWithin(int x, int y, std::string_view text, int right_limit) override;
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;

  const std::vector<DrawCall>& Calls() const { return calls_; }
  const SurfaceState& State() const { return state_; }

  // The LineTo calls and the TextOut calls, in drawing order.
  std::vector<DrawCall> Lines() const;
  std::vector<DrawCall> Texts() const;
  // The first TextOut of exactly this text, or nullptr.
  const DrawCall* FindText(std::string_view text) const;

  void Clear() { calls_.clear(); }

 private:
  void Record(DrawKind kind, int x1, int y1, int x2, int y2, std::string_view text = {});

  SurfaceState state_;
  int x_ = 0;
  int y_ = 0;
  std::vector<DrawCall> calls_;
};

}  // namespace spektralyse
