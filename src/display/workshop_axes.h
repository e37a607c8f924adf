#pragma once

// The pieces the workshop's pages share: the page cleared to its size, a
// plot's frame with its ticks, labels and dotted grid, a curve drawn as one
// vertical run per pixel column, and the number text of the readouts.

#include <span>
#include <string>
#include <string_view>

#include "drawing_surface.h"
#include "workshop_view.h"

namespace spektralyse {

// Paints the whole page in the window colour and leaves a clear brush with
// pen and font in axis_color.
void ClearWorkshopPage(DrawingSurface& surface, const ColorScheme& scheme,
                       const WorkshopCanvas& canvas);

// The frame of the box, dotted grid lines and labelled ticks at round
// values of both axes, and the axes' names (left above the box, and right
// under it).
void DrawPlotAxes(DrawingSurface& surface, const PlotBox& box, const Axis& horizontal,
                  const Axis& vertical, const ColorScheme& scheme, std::string_view horizontal_name,
                  std::string_view vertical_name);

// Each span as a vertical run of its column, from its highest to its lowest
// row, with a pen of width 1: a peak shows at its row exactly.
void DrawColumnSpans(DrawingSurface& surface, const PlotBox& box, const Axis& vertical,
                     std::span<const ColumnSpan> spans, Color color);

// A curve with one value per column of the box: in each column a vertical
// run from the row of the value before to its own.
void DrawColumnCurve(DrawingSurface& surface, const PlotBox& box, const Axis& vertical,
                     std::span<const double> values, Color color, int width);

// A plot's legend: its curves' names in their colours, 75 pixels apart,
// over the plot from its middle, or further left so that the last name
// still ends at the plot's right edge.
struct LegendEntry {
  std::string_view name;
  Color color;
};
void DrawLegend(DrawingSurface& surface, const PlotBox& box, std::span<const LegendEntry> entries,
                Color text_color);

// The distance between round tick values for about `count` ticks over span:
// 1, 2 or 5 times a power of ten.
long double TickStep(long double span, int count);

// A readout's number with `significant` digits: fixed notation from 1e-4
// to below 1e6, else the program's scientific form; "0" for 0.
std::string ReadoutNumber(long double value, int significant = 6);

}  // namespace spektralyse
