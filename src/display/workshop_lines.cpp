// Page 2: |U(f)| exactly and over it the lines of the series at f = n / T,
// T |C_n| (which lie on the curve) or |C_n| (which shrink as T grows).

#include <string>
#include <vector>

#include "notation.h"
#include "workshop_axes.h"
#include "workshop_pages.h"
#include "workshop_drawing_texts.h"

namespace spektralyse {
namespace {

constexpr int kCurveWidth = 3;

}  // namespace

std::vector<std::string> LineReadouts(const LinePage& page) {
  return {LinePeriodReadout(ReadoutNumber(page.period, 5), ReadoutNumber(page.spacing, 5)),
          LineModeReadout(page.times_period)};
}

void DrawLinePage(DrawingSurface& surface, const LinePage& page, const ColorScheme& scheme) {
  DrawPlotAxes(
      surface, page.plot, page.frequency, page.magnitude, scheme, notation::kFrequencyAxisTitle,
      page.times_period ? notation::kLinesTimesPeriodAxisTitle : notation::kLinesAxisTitle);
  DrawColumnCurve(surface, page.plot, page.magnitude, page.density, scheme.curve_color,
                  kCurveWidth);

  surface.SetPenColor(scheme.accent_color);
  surface.SetPenStyle(PenStyle::kSolid);
  surface.SetPenWidth(1);
  const int axis_row = RowOf(page.plot, page.magnitude, 0.0L);
  for (const SpectrumLine& line : page.lines) {
    const int x = ColumnOf(page.plot, page.frequency, line.frequency);
    // Up to the line's own row, that row included.
    DrawLine(surface, x, axis_row, x, RowOf(page.plot, page.magnitude, line.height) - 1);
  }

  const std::string lines = LineLegend(page.times_period);
  const LegendEntry legend[] = {{notation::kDensityName, scheme.curve_color},
                                {lines, scheme.accent_color}};
  DrawLegend(surface, page.plot, legend, scheme.axis_color);
}

}  // namespace spektralyse
