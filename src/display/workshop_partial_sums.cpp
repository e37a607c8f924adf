// Page 1: Up over one period with the partial sum over it, the term of one
// harmonic alone, the strip of |C_n| and the readouts of power, its share
// and the overshoot.

#include <algorithm>
#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "notation.h"
#include "shown_spectrum.h"
#include "workshop_axes.h"
#include "workshop_pages.h"
#include "workshop_drawing_texts.h"

namespace spektralyse {
namespace {

constexpr int kPulseWidth = 3;
// Between N and T and the power's readouts, as wide as between those.
constexpr const char* kReadoutGap = "      ";
// The overshoot's digits; its side is named where the two sides differ in them.
constexpr int kOvershootDigits = 4;

// C_n as the main window's table shows it, "0.318310 - j 0.100000", with
// its display rules: parts below 1e-6 V*s of U(n / T) read 0.
std::string CoefficientText(std::complex<long double> c, long double period) {
  const ShownSample shown = ShowSpectrum(c * period, true);
  const std::string sign = shown.im < 0.0L ? notation::kMinusJ : notation::kPlusJ;
  return ReadoutNumber(shown.re / period) + sign + ReadoutNumber(std::fabs(shown.im) / period);
}

OvershootSide SideOf(const Overshoot& overshoot) {
  const std::string above = ReadoutNumber(overshoot.above, kOvershootDigits);
  const std::string below = ReadoutNumber(overshoot.below, kOvershootDigits);
  if (above == below) return above == "0" ? OvershootSide::kNone : OvershootSide::kBoth;
  return overshoot.above > overshoot.below ? OvershootSide::kAbove : OvershootSide::kBelow;
}

void DrawPulse(DrawingSurface& surface, const PartialSumPage& page, Color color) {
  surface.SetPenColor(color);
  surface.SetPenStyle(PenStyle::kSolid);
  surface.SetPenWidth(kPulseWidth);
  const auto x = [&](long double t) { return ColumnOf(page.plot, page.time, t); };
  const auto y = [&](long double u) { return RowOf(page.plot, page.voltage, u); };
  surface.MoveTo(x(page.pulse.front().t), y(page.pulse.front().u));
  for (const TimeValue& point : page.pulse) surface.LineTo(x(point.t), y(point.u));
  surface.SetPenWidth(1);
}

// A bar per harmonic: those in the sum in the curve's colour, the others in
// the grid's, the one shown alone in the accent colour.
void DrawStrip(DrawingSurface& surface, const PartialSumPage& page, const ColorScheme& scheme) {
  const PlotBox& strip = page.strip;
  const Axis height{0.0L, page.largest_magnitude > 0.0L ? page.largest_magnitude : 1.0L};
  const int half = std::max(0, strip.width / (kMaxSeriesOrder + 1) / 2 - 1);
  surface.SetPenWidth(1);
  surface.SetPenStyle(PenStyle::kSolid);
  surface.SetBrushStyle(BrushStyle::kSolid);
  for (int n = 0; n <= kMaxSeriesOrder; ++n) {
    const Color color = n == page.harmonic ? scheme.accent_color
                        : n <= page.order  ? scheme.curve_color
                                           : scheme.grid_color;
    surface.SetPenColor(color);
    surface.SetBrushColor(color);
    const int x = HarmonicColumn(strip, n);
    surface.Rectangle(x - half, RowOf(strip, height, page.magnitudes[n]), x + half + 1,
                      strip.Bottom() + 1);
  }
  surface.SetBrushStyle(BrushStyle::kClear);
  surface.SetPenColor(scheme.axis_color);
  DrawLine(surface, strip.left, strip.Bottom(), strip.Right() + 1, strip.Bottom());
  for (int n = 0; n <= kMaxSeriesOrder; n += 50) {
    const int x = HarmonicColumn(strip, n);
    DrawLine(surface, x, strip.Bottom(), x, strip.Bottom() + 5);
    surface.TextOut(x - 3 * static_cast<int>(std::to_string(n).size()), strip.Bottom() + 6,
                    std::to_string(n));
  }
  surface.TextOut(strip.Right() + 10, strip.Bottom() + 6, notation::kHarmonicAxisName);
  surface.TextOut(strip.left, strip.top - 16, StripCaption());
}

}  // namespace

std::vector<std::string> PartialSumReadouts(const PartialSumPage& page) {
  std::vector<std::string> lines = {
      OrderReadout(page.order, ReadoutNumber(page.period, 4)) + kReadoutGap +
      PowerReadout(ReadoutNumber(page.power), ReadoutNumber(100.0L * page.power_share),
                   ReadoutNumber(page.overshoot.Larger(), kOvershootDigits),
                   SideOf(page.overshoot))};
  if (page.harmonic != kNoHarmonic) {
    lines.push_back(HarmonicReadout(
        page.harmonic, CoefficientText(page.harmonic_coefficient, page.period),
        ReadoutNumber(ShowSpectrum(page.harmonic_coefficient * page.period, true).linear_magnitude /
                      page.period)));
  }
  return lines;
}

void DrawPartialSumPage(DrawingSurface& surface, const PartialSumPage& page,
                        const ColorScheme& scheme) {
  DrawPlotAxes(surface, page.plot, page.time, page.voltage, scheme, notation::kTimeAxisTitle,
               notation::kVoltageAxisTitle);
  DrawPulse(surface, page, scheme.accent_color);
  DrawColumnSpans(surface, page.plot, page.voltage, page.sum, scheme.curve_color);
  if (!page.term.empty()) {
    DrawColumnSpans(surface, page.plot, page.voltage, page.term, scheme.axis_color);
  }

  const std::string harmonic = HarmonicLegend(page.harmonic);
  std::vector<LegendEntry> legend = {{notation::kPeriodicPulseName, scheme.accent_color},
                                     {notation::kPartialSumName, scheme.curve_color}};
  if (page.harmonic != kNoHarmonic) legend.push_back({harmonic, scheme.axis_color});
  DrawLegend(surface, page.plot, legend, scheme.axis_color);
  DrawStrip(surface, page, scheme);
}

}  // namespace spektralyse
