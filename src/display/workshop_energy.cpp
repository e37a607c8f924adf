// Page 3: |U(f)|^2 with the bands that hold 90 % and 99 % of the energy
// shaded under it, and the readouts of energy, duration and bandwidths.

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "notation.h"
#include "workshop_axes.h"
#include "workshop_pages.h"
#include "workshop_drawing_texts.h"

namespace spektralyse {
namespace {

constexpr int kCurveWidth = 3;
// The bands are hatched under the curve: the inner one densely, the rest
// of the wider one sparsely, so they differ also in one colour.
constexpr int kInnerHatch = 2;
constexpr int kOuterHatch = 4;

void DrawBands(DrawingSurface& surface, const EnergyPage& page, const ColorScheme& scheme) {
  const PlotBox& box = page.plot;
  const int axis_row = RowOf(box, page.density, 0.0L);
  surface.SetPenStyle(PenStyle::kSolid);
  surface.SetPenWidth(1);
  for (int c = 0; c < box.width; ++c) {
    const long double f = std::fabs(ColumnCentre(box, page.frequency, c));
    const bool inner = f <= page.bandwidth_90;
    if (!(f <= page.bandwidth_99) || c % (inner ? kInnerHatch : kOuterHatch) != 0) continue;
    surface.SetPenColor(inner ? scheme.accent_color : scheme.grid_color);
    DrawLine(surface, box.left + c, axis_row, box.left + c,
             RowOf(box, page.density, page.energy_density[c]) - 1);
  }
  // The band edges over the whole height, named at the top.
  surface.SetPenColor(scheme.axis_color);
  surface.SetPenStyle(PenStyle::kDash);
  surface.SetFontColor(scheme.axis_color);
  for (const auto& [bandwidth, name] :
       {std::pair{page.bandwidth_90, notation::kNarrowBandwidthName},
        std::pair{page.bandwidth_99, notation::kWideBandwidthName}}) {
    for (const long double f : {-bandwidth, bandwidth}) {
      const int x = ColumnOf(box, page.frequency, f);
      DrawLine(surface, x, box.top, x, box.Bottom());
      // The names stand outside their band: left of the left edge.
      const std::string text = f < 0.0L ? std::string("-") + name : std::string(name);
      const int width = static_cast<int>(text.size()) * 6;
      surface.TextOut(f < 0.0L ? x - 3 - width : x + 3, box.top + 3, text);
    }
  }
  surface.SetPenStyle(PenStyle::kSolid);
}

}  // namespace

std::vector<std::string> EnergyReadouts(const EnergyPage& page) {
  return {EnergyReadout(ReadoutNumber(page.energy), ReadoutNumber(page.duration),
                        ReadoutNumber(page.duration * page.bandwidth_99)),
          BandwidthReadout(ReadoutNumber(page.bandwidth_90), ReadoutNumber(page.bandwidth_99))};
}

void DrawEnergyPage(DrawingSurface& surface, const EnergyPage& page, const ColorScheme& scheme) {
  DrawPlotAxes(surface, page.plot, page.frequency, page.density, scheme,
               notation::kFrequencyAxisTitle, notation::kEnergyDensityAxisTitle);
  DrawBands(surface, page, scheme);
  DrawColumnCurve(surface, page.plot, page.density, page.energy_density, scheme.curve_color,
                  kCurveWidth);
  const LegendEntry legend[] = {{notation::kEnergyDensityName, scheme.curve_color}};
  DrawLegend(surface, page.plot, legend, scheme.axis_color);
}

}  // namespace spektralyse
