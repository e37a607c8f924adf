// Page 2: |U(f)| exactly and over it the lines of the series at f = n / T,
// T |C_n| (which lie on the curve) or |C_n| (which shrink as T grows).

#include "workshop_axes.h"
#include "workshop_pages.h"
#include "workshop_texts.h"

namespace spektralyse {
namespace {

constexpr int kCurveWidth = 3;

}  // namespace

void DrawLinePage(DrawingSurface& surface, const LinePage& page, const ColorScheme& scheme) {
  DrawHeaderLine(surface, page.plot, kWorkshopTextLeft, 1,
                 LinePeriodReadout(ReadoutNumber(page.period, 5), ReadoutNumber(page.spacing, 5)));
  DrawHeaderLine(surface, page.plot, kWorkshopTextLeft, 2, LineModeReadout(page.times_period));

  DrawPlotAxes(surface, page.plot, page.frequency, page.magnitude, scheme, "f / Hz",
               page.times_period ? "|U|, T |C_n| / Vs" : "|U| / Vs,  |C_n| / V");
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

  const int x = page.plot.left + page.plot.width / 2;
  const int y = page.plot.top - 16;
  surface.SetFontColor(scheme.curve_color);
  surface.TextOut(x, y, "|U(f)|");
  surface.SetFontColor(scheme.accent_color);
  surface.TextOut(x + 75, y, LineLegend(page.times_period));
  surface.SetFontColor(scheme.axis_color);
}

}  // namespace spektralyse
