#include "workshop_axes.h"

#include <algorithm>
#include <cmath>

#include "number_text.h"

namespace spektralyse {
namespace {

// Pixels per tick the axes aim at.
constexpr int kColumnsPerTick = 90;
constexpr int kRowsPerTick = 45;
constexpr int kTickLength = 4;
// The legend's names: their distance and how far above the plot they stand.
constexpr int kLegendSpacing = 75;
constexpr int kLegendAbove = 16;
// The text is 11 pixels high and about 6 wide per character.
constexpr int kCharacterWidth = 6;
constexpr int kTextHeight = 12;

// The label of a tick value with the decimals its step needs.
// Steps below 1e-4 (a pulse of microvolts) are written as powers of ten,
// which stay short where fixed notation would run across the page.
std::string TickLabel(long double value, long double step) {
  const int step_exponent = static_cast<int>(std::floor(std::log10(step) + 1e-9L));
  // No "-0" for the tick at zero.
  if (std::fabs(value) < step / 2.0L) value = 0.0L;
  if (step >= 1e-4L) return FormatFixed(value, 0, std::max(0, -step_exponent));
  if (value == 0.0L) return "0";
  const int value_exponent = static_cast<int>(std::floor(std::log10(std::fabs(value)) + 1e-9L));
  return FormatScientific(value, std::max(1, value_exponent - step_exponent + 1));
}

// The tick values of the axis, k * step within it.
template <typename Visit>
void ForEachTick(const Axis& axis, long double step, Visit visit) {
  const long long first = static_cast<long long>(std::ceil(axis.low / step - 1e-9L));
  const long long last = static_cast<long long>(std::floor(axis.high / step + 1e-9L));
  for (long long k = first; k <= last; ++k) visit(k * step);
}

}  // namespace

void ClearWorkshopPage(DrawingSurface& surface, const ColorScheme& scheme,
                       const WorkshopCanvas& canvas) {
  surface.SetPenColor(scheme.window_color);
  surface.SetPenStyle(PenStyle::kSolid);
  surface.SetPenWidth(1);
  surface.SetBrushStyle(BrushStyle::kSolid);
  surface.SetBrushColor(scheme.window_color);
  surface.Rectangle(0, 0, canvas.width + 1, canvas.height + 1);
  surface.SetBrushStyle(BrushStyle::kClear);
  surface.SetPenColor(scheme.axis_color);
  surface.SetFontColor(scheme.axis_color);
}

void DrawPlotAxes(DrawingSurface& surface, const PlotBox& box, const Axis& horizontal,
                  const Axis& vertical, const ColorScheme& scheme, std::string_view horizontal_name,
                  std::string_view vertical_name) {
  surface.SetPenWidth(1);
  const long double column_step =
      TickStep(horizontal.high - horizontal.low, std::max(2, box.width / kColumnsPerTick));
  const long double row_step =
      TickStep(vertical.high - vertical.low, std::max(2, box.height / kRowsPerTick));

  surface.SetPenColor(scheme.grid_color);
  surface.SetPenStyle(PenStyle::kDot);
  ForEachTick(horizontal, column_step, [&](long double v) {
    const int x = ColumnOf(box, horizontal, v);
    DrawLine(surface, x, box.top, x, box.Bottom());
  });
  ForEachTick(vertical, row_step, [&](long double v) {
    const int y = RowOf(box, vertical, v);
    DrawLine(surface, box.left, y, box.Right(), y);
  });

  surface.SetPenColor(scheme.axis_color);
  surface.SetPenStyle(PenStyle::kSolid);
  surface.SetFontColor(scheme.axis_color);
  surface.Rectangle(box.left, box.top, box.Right() + 1, box.Bottom() + 1);
  ForEachTick(horizontal, column_step, [&](long double v) {
    const int x = ColumnOf(box, horizontal, v);
    DrawLine(surface, x, box.Bottom(), x, box.Bottom() + kTickLength + 1);
    const std::string label = TickLabel(v, column_step);
    surface.TextOut(x - static_cast<int>(label.size()) * kCharacterWidth / 2,
                    box.Bottom() + kTickLength + 2, label);
  });
  ForEachTick(vertical, row_step, [&](long double v) {
    const int y = RowOf(box, vertical, v);
    DrawLine(surface, box.left - kTickLength, y, box.left, y);
    const std::string label = TickLabel(v, row_step);
    surface.TextOut(box.left - kTickLength - 3 - static_cast<int>(label.size()) * kCharacterWidth,
                    y - kTextHeight / 2, label);
  });
  // Where an axis passes through zero, it is drawn solid across the plot.
  if (horizontal.low < 0.0L && horizontal.high > 0.0L) {
    const int x = ColumnOf(box, horizontal, 0.0L);
    DrawLine(surface, x, box.top, x, box.Bottom());
  }
  if (vertical.low < 0.0L && vertical.high > 0.0L) {
    const int y = RowOf(box, vertical, 0.0L);
    DrawLine(surface, box.left, y, box.Right(), y);
  }
  surface.TextOut(box.left - 40, box.top - kTextHeight - 6, vertical_name);
  surface.TextOut(box.Right() - static_cast<int>(horizontal_name.size()) * kCharacterWidth,
                  box.Bottom() + kTickLength + 2 + kTextHeight, horizontal_name);
}

void DrawColumnSpans(DrawingSurface& surface, const PlotBox& box, const Axis& vertical,
                     std::span<const ColumnSpan> spans, Color color) {
  surface.SetPenColor(color);
  surface.SetPenStyle(PenStyle::kSolid);
  surface.SetPenWidth(1);
  for (std::size_t c = 0; c < spans.size(); ++c) {
    const int x = box.left + static_cast<int>(c);
    // LineTo leaves its end pixel out: one row past the lowest.
    DrawLine(surface, x, RowOf(box, vertical, spans[c].high), x,
             RowOf(box, vertical, spans[c].low) + 1);
  }
}

void DrawColumnCurve(DrawingSurface& surface, const PlotBox& box, const Axis& vertical,
                     std::span<const double> values, Color color, int width) {
  surface.SetPenColor(color);
  surface.SetPenStyle(PenStyle::kSolid);
  surface.SetPenWidth(width);
  // Each column from the row of the value before to its own: the pixels a
  // line through the values covers, as runs along the axis, which a wide
  // pen fills as boxes instead of stroking slanted lines with round ends.
  int before = values.empty() ? 0 : RowOf(box, vertical, values[0]);
  for (std::size_t c = 0; c < values.size(); ++c) {
    const int row = RowOf(box, vertical, values[c]);
    const int x = box.left + static_cast<int>(c);
    // LineTo leaves out its end: one row past the lower one.
    DrawLine(surface, x, std::min(before, row), x, std::max(before, row) + 1);
    before = row;
  }
  surface.SetPenWidth(1);
}

void DrawLegend(DrawingSurface& surface, const PlotBox& box, std::span<const LegendEntry> entries,
                Color text_color) {
  if (entries.empty()) return;
  const int last_start = kLegendSpacing * static_cast<int>(entries.size() - 1);
  const int x = std::min(box.left + box.width / 2,
                         box.Right() - last_start - surface.TextWidth(entries.back().name));
  for (std::size_t k = 0; k < entries.size(); ++k) {
    surface.SetFontColor(entries[k].color);
    surface.TextOut(x + kLegendSpacing * static_cast<int>(k), box.top - kLegendAbove,
                    entries[k].name);
  }
  surface.SetFontColor(text_color);
}

long double TickStep(long double span, int count) {
  const long double raw = span / count;
  const long double power = std::pow(10.0L, std::floor(std::log10(raw)));
  for (const long double factor : {1.0L, 2.0L, 5.0L}) {
    if (factor * power >= raw) return factor * power;
  }
  return 10.0L * power;
}

std::string ReadoutNumber(long double value, int significant) {
  if (value == 0.0L) return "0";
  const long double size = std::fabs(value);
  if (size < 1e-4L || size >= 1e6L) return FormatScientific(value, significant);
  const int exponent = static_cast<int>(std::floor(std::log10(size)));
  return FormatFixed(value, 0, std::max(0, significant - 1 - exponent));
}

}  // namespace spektralyse
