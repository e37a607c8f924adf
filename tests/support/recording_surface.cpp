#include "recording_surface.h"

#include <algorithm>
#include <iterator>

namespace spektralyse {
namespace {

std::vector<DrawCall> CallsOfKind(const std::vector<DrawCall>& calls, DrawKind kind) {
  std::vector<DrawCall> selected;
  std::copy_if(calls.begin(), calls.end(), std::back_inserter(selected),
               [kind](const DrawCall& call) { return call.kind == kind; });
  return selected;
}

}  // namespace

void RecordingSurface::Record(DrawKind kind, int x1, int y1, int x2, int y2,
                              std::string_view text) {
  calls_.push_back(DrawCall{kind, x1, y1, x2, y2, std::string(text), state_});
}

void RecordingSurface::MoveTo(int x, int y) {
  Record(DrawKind::kMoveTo, x, y, x, y);
  x_ = x;
  y_ = y;
}

void RecordingSurface::LineTo(int x, int y) {
  Record(DrawKind::kLineTo, x_, y_, x, y);
  x_ = x;
  y_ = y;
}

void RecordingSurface::TextOut(int x, int y, std::string_view text) {
  Record(DrawKind::kTextOut, x, y, x, y, text);
  x_ = x;
  y_ = y;
}

void RecordingSurface::TextOutWithin(int x, int y, std::string_view text, int right_limit) {
  TextOut(x, y, text);
  calls_.back().right_limit = right_limit;
}

void RecordingSurface::Rectangle(int x1, int y1, int x2, int y2) {
  Record(DrawKind::kRectangle, x1, y1, x2, y2);
}

void RecordingSurface::Ellipse(int x1, int y1, int x2, int y2) {
  Record(DrawKind::kEllipse, x1, y1, x2, y2);
}

std::vector<DrawCall> RecordingSurface::Lines() const {
  return CallsOfKind(calls_, DrawKind::kLineTo);
}

std::vector<DrawCall> RecordingSurface::Texts() const {
  return CallsOfKind(calls_, DrawKind::kTextOut);
}

const DrawCall* RecordingSurface::FindText(std::string_view text) const {
  const auto found = std::find_if(calls_.begin(), calls_.end(), [text](const DrawCall& call) {
    return call.kind == DrawKind::kTextOut && call.text == text;
  });
  return found == calls_.end() ? nullptr : &*found;
}

}  // namespace spektralyse
