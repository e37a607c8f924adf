#pragma once

// A whole redraw of the plots onto a recording surface, set up as the window
// would, and the queries the plot tests ask of the recording.

#include <string_view>
#include <vector>

#include "coefficient_table.h"
#include "color_scheme.h"
#include "display_settings.h"
#include "recording_surface.h"
#include "spectral_plots.h"
#include "support_points.h"

namespace spektralyse {

struct RecordedRedraw {
  SupportPoints points;
  DisplaySettings settings;
  ColorScheme scheme;
  SpectraData data;
  CoefficientTable table;
  RecordingSurface surface;

  // Preset index (LoadPreset), f_max and scale as the window's controls set them.
  RecordedRedraw(int preset, long double f_max, bool linear_scale);

  void SetFrequencyRange(long double f_max);
  // DrawTimePlots and DrawSpectra for the period choice, recorded afresh.
  void Run(int period_index);
};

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
