/*
 * Turns a session state into a recorded drawing and picks out of the recording what a test asks
 * for. State, view and surface stay together in one object: a change goes into the state, and Run
 * then computes the view and draws it, so a change made after Run shows up at the next one. The
 * queries compare coordinates exactly.
 */
#include "recorded_redraw.h"

#include <algorithm>

#include "presets.h"
#include "view_drawing.h"

namespace spektralyse {
namespace {

// Keeps drawing order and duplicates, so comparing the result with a list also checks the order
// and number of lines.
template <typename Keep, typename Value>
std::vector<int> Collect(const RecordingSurface& surface, Keep keep, Value value) {
  std::vector<int> values;
  for (const DrawCall& call : surface.Lines()) {
    if (keep(call)) values.push_back(value(call));
  }
  return values;
}

}  // namespace

RecordedRedraw::RecordedRedraw(int preset, long double f_max, bool linear_scale) {
  state.points = PresetPoints(preset);
  state.preset = preset;
  state.plots_shown = true;
  SetFrequencyRange(f_max);
  state.linear_scale = linear_scale;
}

// Zero lies at one sixth of the axis: f_max = 5 Hz gives f_min = -1 Hz.
void RecordedRedraw::SetFrequencyRange(long double f_max) {
  state.f_max = f_max;
  state.f_min = -0.2L * f_max;
}

void RecordedRedraw::Run(int period_index) {
  state.period = period_index;
  view = ComputeView(state);
  surface.Clear();
  DrawView(surface, view);
}

View PresetView(int preset, int period_index, bool white_background, bool color_mode,
                bool linear_scale) {
  RecordedRedraw redraw(preset, 5.0L, linear_scale);
  redraw.state.period = period_index;
  redraw.state.white_background = white_background;
  redraw.state.color_mode = color_mode;
  return ComputeView(redraw.state);
}

// Direction counts: a line drawn upwards needs y_from greater than y_to.
std::vector<int> VerticalLines(const RecordingSurface& surface, int y_from, int y_to, Color color,
                               PenStyle style) {
  return Collect(
      surface,
      [&](const DrawCall& call) {
        return call.Vertical() && call.y1 == y_from && call.y2 == y_to &&
               call.state.pen_color == color && call.state.pen_style == style;
      },
      [](const DrawCall& call) { return call.x1; });
}

std::vector<int> HorizontalLines(const RecordingSurface& surface, int x_from, int x_to, Color color,
                                 PenStyle style) {
  return Collect(
      surface,
      [&](const DrawCall& call) {
        return call.Horizontal() && call.x1 == x_from && call.x2 == x_to &&
               call.state.pen_color == color && call.state.pen_style == style;
      },
      [](const DrawCall& call) { return call.y1; });
}

bool HasLine(const RecordingSurface& surface, int x1, int y1, int x2, int y2) {
  const auto& calls = surface.Calls();
  // Starts at 1 because a LineTo is judged with the call before it; a later segment of a polyline,
  // which follows another LineTo, does not match.
  for (std::size_t i = 1; i < calls.size(); ++i) {
    const DrawCall& call = calls[i];
    if (call.kind == DrawKind::kLineTo && calls[i - 1].kind == DrawKind::kMoveTo && call.x1 == x1 &&
        call.y1 == y1 && call.x2 == x2 && call.y2 == y2) {
      return true;
    }
  }
  return false;
}

bool HasText(const RecordingSurface& surface, int x, int y, std::string_view text) {
  const auto texts = surface.Texts();
  return std::any_of(texts.begin(), texts.end(), [&](const DrawCall& call) {
    return call.x1 == x && call.y1 == y && call.text == text;
  });
}

}  // namespace spektralyse
