#include "workshop_layout.h"

#include <algorithm>
#include <cmath>

#include "fourier_series.h"

namespace spektralyse {
namespace {

// Room under the header for the legend and the axis's name above a plot,
// for the value labels left of it, the tick labels under it, and a margin
// right.
constexpr int kLegendRoom = 26;
constexpr int kPlotLeft = 70;
constexpr int kRightMargin = 40;
constexpr int kBottomMargin = 36;
// Page 1: between the time plot and the strip, the time labels and the
// strip's title; the strip takes this share of the height left.
constexpr int kStripGap = 48;
constexpr long double kStripShare = 0.28L;
constexpr int kSmallest = 20;
constexpr int kHarmonicCount = kMaxSeriesOrder + 1;

// The window that draws at scale 1; larger ones scale by the quarter
// steps they exceed it by. The default window is 1040 x 720: its width
// keeps it at 1. Windows of a wide screen's shape are held by their
// height, which leaves a page at any scale some 420 logical pixels for its
// drawing beside its scaled controls, above the canvas's smallest 380.
constexpr double kScaleWidth = 940.0;
constexpr double kScaleHeight = 530.0;
constexpr double kScaleSteps = 4.0;

int Rounded(long double value) { return static_cast<int>(std::floor(value + 0.5L)); }

int PlotTop(const WorkshopCanvas& canvas) { return HeaderRow(canvas.header_rows) + kLegendRoom; }

int PlotWidth(const WorkshopCanvas& canvas) {
  return std::max(kSmallest, canvas.width - kPlotLeft - kRightMargin);
}

int PlotsHeight(const WorkshopCanvas& canvas) {
  return std::max(3 * kSmallest, canvas.height - PlotTop(canvas) - kBottomMargin);
}

int StripHeight(const WorkshopCanvas& canvas) {
  return std::max(kSmallest, Rounded(kStripShare * (PlotsHeight(canvas) - kStripGap)));
}

}  // namespace

double WorkshopDrawingScale(int width, int height) {
  const double fit = std::min(width / kScaleWidth, height / kScaleHeight);
  return std::max(1.0, std::floor(fit * kScaleSteps) / kScaleSteps);
}

PlotBox PartialSumPlot(const WorkshopCanvas& canvas) {
  const int height = std::max(kSmallest, PlotsHeight(canvas) - kStripGap - StripHeight(canvas));
  return {kPlotLeft, PlotTop(canvas), PlotWidth(canvas), height};
}

PlotBox CoefficientStrip(const WorkshopCanvas& canvas) {
  const PlotBox plot = PartialSumPlot(canvas);
  return {kPlotLeft, plot.Bottom() + kStripGap, PlotWidth(canvas), StripHeight(canvas)};
}

PlotBox SpectrumPlot(const WorkshopCanvas& canvas) {
  return {kPlotLeft, PlotTop(canvas), PlotWidth(canvas), PlotsHeight(canvas)};
}

int SamplesPerColumn(const WorkshopCanvas& canvas) {
  return std::max(4, static_cast<int>(std::ceil(4.0 * canvas.pixel_ratio)));
}

int ColumnOf(const PlotBox& box, const Axis& axis, long double v) {
  return box.left + Rounded((v - axis.low) / (axis.high - axis.low) * box.width);
}

int RowOf(const PlotBox& box, const Axis& axis, long double v) {
  return box.Bottom() - Rounded((v - axis.low) / (axis.high - axis.low) * box.height);
}

long double ColumnCentre(const PlotBox& box, const Axis& axis, int c) {
  return axis.low + (c + 0.5L) / box.width * (axis.high - axis.low);
}

int HarmonicColumn(const PlotBox& strip, int n) {
  return strip.left + Rounded((n + 0.5L) * strip.width / kHarmonicCount);
}

std::optional<int> HarmonicAt(const PlotBox& strip, int x, int y) {
  if (x < strip.left || x >= strip.Right() || y < strip.top || y > strip.Bottom()) {
    return std::nullopt;
  }
  return std::min(kMaxSeriesOrder, static_cast<int>(static_cast<long long>(x - strip.left) *
                                                    kHarmonicCount / strip.width));
}

}  // namespace spektralyse
