#pragma once

// A whole drawing of a state onto a recording surface, and the queries the
// plot tests ask of the recording.

#include <string_view>
#include <vector>

#include "recording_surface.h"
#include "session_state.h"
#include "view.h"

namespace spektralyse {

struct RecordedRedraw {
  SessionState state;
  View view;
  RecordingSurface surface;

  // A preset, f_max and scale as the window's lists set them; no period.
  RecordedRedraw(int preset, long double f_max, bool linear_scale);

  void SetFrequencyRange(long double f_max);
  // The view of the state with this period choice, drawn afresh.
  void Run(int period_index);

  SupportPoints& points() { return state.points; }
  const ColorScheme& scheme() const { return view.scheme; }
  const DisplaySettings& settings() const { return view.settings; }
};

// The view of a preset with a period choice, a colour state and a scale
// (f_max 5 Hz), as the window draws it.
View PresetView(int preset, int period_index, bool white_background = true, bool color_mode = true,
                bool linear_scale = true);

// Columns of the vertical lines from y_from to y_to in this pen colour and style.
std::vector<int> VerticalLines(const RecordingSurface& surface, int y_from, int y_to, Color color,
                               PenStyle style);
// Rows of the horizontal lines from x_from to x_to in this pen colour and style.
std::vector<int> HorizontalLines(const RecordingSurface& surface, int x_from, int x_to, Color color,
                                 PenStyle style);
// Whether a line (MoveTo, LineTo) from (x1, y1) to (x2, y2) was drawn.
bool HasLine(const RecordingSurface& surface, int x1, int y1, int x2, int y2);
bool HasText(const RecordingSurface& surface, int x, int y, std::string_view text);

}  // namespace spektralyse
