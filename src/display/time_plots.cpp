#include "time_plots.h"

#include <string>

#include "canvas_texts.h"
#include "notation.h"
#include "number_text.h"
#include "pixel_rounding.h"
#include "real_unit_texts.h"
#include "time_frame.h"

namespace spektralyse {
namespace {

// The texts of the header bands and what follows each of them.
constexpr int kBandTextEnd = 1012;  // the frame's inner edge, less a gap
constexpr int kPeriodLabelLeft = 470;
constexpr int kPeriodListLeft = 575;  // the window's period list
constexpr int kFundamentalLeft = 650;
constexpr int kFrequencyLabelLeft = 810;
constexpr int kFrequencyListLeft = 900;  // the window's frequency list
constexpr int kTextGap = 4;
constexpr int kArrowLength = 20;
constexpr int kArrowBarb = 6;
constexpr int kRangeTextLeft = 210;
// From this axis length on, the grid marks whole seconds only.
constexpr long double kCoarseGridFrom = 5.0L;

void DrawHeaderBands(DrawingSurface& surface, const View& view) {
  const ColorScheme& scheme = view.scheme;
  surface.SetPenColor(scheme.axis_color);
  surface.SetPenStyle(PenStyle::kSolid);
  surface.SetPenWidth(3);
  surface.Rectangle(196, 1, 1017, 26);
  // Each text ends a few pixels before what follows it: the band's frame,
  // the next text, or a list the window places over the band.
  surface.TextOutWithin(210, 7, TitleBandText(), kBandTextEnd);
  surface.Rectangle(196, 360, 1017, 386);
  surface.TextOutWithin(210, 366, PeriodicPlotCaption(), kPeriodLabelLeft - kTextGap);
  surface.TextOutWithin(kPeriodLabelLeft, 366, PeriodLabel(), kPeriodListLeft - kTextGap);
  if (view.period != kNoPeriod) {
    surface.TextOutWithin(kFundamentalLeft, 366, FundamentalFrequencyText(view),
                          kFrequencyLabelLeft - kTextGap);
  }
  surface.TextOutWithin(kFrequencyLabelLeft, 366, FrequencyRangeLabel(),
                        kFrequencyListLeft - kTextGap);
  surface.SetPenWidth(1);
}

void DrawHorizontalGrid(DrawingSurface& surface, const TimeFrame& frame,
                        const ColorScheme& scheme) {
  surface.SetPenWidth(1);
  surface.SetPenStyle(PenStyle::kDot);
  surface.SetPenColor(scheme.grid_color);
  // Every 0.2 V; all eleven levels lie inside the fixed range.
  for (int k = -5; k <= 5; ++k) {
    const int y = frame.Y(static_cast<long double>(k) / 5.0L);
    DrawLine(surface, kPlotLeft, y, frame.Right(), y);
  }
}

void DrawTimeAxis(DrawingSurface& surface, const TimeFrame& frame, const ColorScheme& scheme) {
  const int y0 = frame.ZeroRow();
  const int tip = frame.Right() + kArrowLength;
  surface.SetPenStyle(PenStyle::kSolid);
  surface.SetPenColor(scheme.axis_color);
  DrawLine(surface, kPlotLeft, y0, tip, y0);
  DrawLine(surface, tip, y0, tip - kArrowBarb, y0 - kArrowBarb);
  DrawLine(surface, tip, y0, tip - kArrowBarb, y0 + kArrowBarb);
  surface.TextOut(tip - 5, y0 + 6, notation::kTimeAxisName);
}

void DrawVerticalGrid(DrawingSurface& surface, const TimeFrame& frame, const ColorScheme& scheme) {
  surface.SetPenStyle(PenStyle::kDot);
  surface.SetPenColor(scheme.grid_color);
  const bool whole_seconds = frame.t_max() >= kCoarseGridFrom;
  const int last = Nearest(2.0L * frame.t_max());
  for (int k = -2; k <= last; ++k) {
    if (whole_seconds && k % 2 != 0) continue;
    const int x = frame.X(k * 0.5L);
    DrawLine(surface, x, frame.TopRow(), x, frame.BaseRow());
  }
}

// A short tick across the time axis; the label goes right of it, below the axis.
void DrawTick(DrawingSurface& surface, const TimeFrame& frame, long double t,
              std::string_view label) {
  const int x = frame.X(t);
  const int y0 = frame.ZeroRow();
  DrawLine(surface, x, y0 + 3, x, y0 - 5);
  surface.TextOut(x + 3, y0 + 6, label);
}

void DrawSecondTicks(DrawingSurface& surface, const TimeFrame& frame, const ColorScheme& scheme) {
  surface.SetPenColor(scheme.axis_color);
  surface.SetPenStyle(PenStyle::kSolid);
  DrawTick(surface, frame, 1.0L, notation::kOneSecondTick);
  DrawTick(surface, frame, -1.0L, notation::kMinusOneSecondTick);
}

void DrawPeriodMark(DrawingSurface& surface, const TimeFrame& frame, long double period) {
  const int x = frame.X(period);
  const int y0 = frame.ZeroRow();
  surface.TextOut(x + 3, y0 + 6, notation::kPeriodTick);
  DrawLine(surface, x, y0 + 3, x, y0 - 5);
  surface.SetPenStyle(PenStyle::kDash);
  DrawLine(surface, x, frame.box_top() + 14, x, frame.BaseRow() + 8);
  surface.SetPenStyle(PenStyle::kSolid);
}

// The zero of the time axis: its label and the voltage axis through it.
void DrawTimeZero(DrawingSurface& surface, const TimeFrame& frame, std::string_view label) {
  const int x0 = frame.X(0.0L);
  const int y0 = frame.ZeroRow();
  surface.TextOut(x0 + 3, y0 + 6, notation::kZeroSecondsTick);
  const int tip = frame.box_top() + 7;
  DrawLine(surface, x0, tip, x0, frame.BaseRow() + 5);
  DrawLine(surface, x0, tip, x0 - kArrowBarb, tip + kArrowBarb);
  DrawLine(surface, x0, tip, x0 + kArrowBarb, tip + kArrowBarb);
  surface.TextOut(x0 + 20, frame.box_top() + 1, label);
}

void DrawRangeText(DrawingSurface& surface, const TimeFrame& frame, const ColorScheme& scheme) {
  surface.SetPenColor(scheme.axis_color);
  surface.SetPenStyle(PenStyle::kSolid);
  surface.TextOut(kRangeTextLeft, frame.BaseRow() + 7,
                  VoltageRangeLabel() + FormatScientific(kVoltageMin, 3) +
                      notation::kVoltageRangeMiddle +
                      FormatScientific(kVoltageMin + kVoltageSpan, 3) + notation::kVoltUnit);
}

// A dotted line through each support time after zero, dash-dotted up to it.
void DrawSupportTimeLines(DrawingSurface& surface, const TimeFrame& frame,
                          const PreparedSignal& signal, const ColorScheme& scheme) {
  surface.SetPenColor(scheme.axis_color);
  surface.SetPenWidth(1);
  for (int i = 1; i <= signal.count; ++i) {
    surface.SetPenStyle(signal.t_calc[i] > 0.0L ? PenStyle::kDot : PenStyle::kDashDot);
    const int x = frame.X(signal.t_calc[i]);
    DrawLine(surface, x, frame.box_top() + 18, x, frame.BaseRow() + 4);
  }
}

// U(t) through its support points, each marked by a small circle, from the
// left end of the axis to the right one.
void DrawSingleShotCurve(DrawingSurface& surface, const TimeFrame& frame,
                         const std::vector<CanvasPoint>& marks, const ColorScheme& scheme) {
  surface.SetPenColor(scheme.curve_color);
  surface.SetPenWidth(3);
  surface.MoveTo(kPlotLeft, frame.ZeroRow());
  for (std::size_t i = 1; i < marks.size(); ++i) {
    const auto [x, y] = marks[i];
    surface.LineTo(x, y);
    surface.SetPenColor(scheme.axis_color);
    surface.SetPenWidth(1);
    surface.Ellipse(x - 5, y - 5, x + 6, y + 6);
    surface.SetPenColor(scheme.curve_color);
    surface.SetPenWidth(3);
  }
  surface.LineTo(frame.Right(), frame.ZeroRow());
}

// Up(t): the pulse and its first repetition one period later, joined along
// the zero line before the pulse and along the last value after each copy.
void DrawPeriodicCurve(DrawingSurface& surface, const TimeFrame& frame,
                       const PreparedSignal& signal, long double period,
                       const ColorScheme& scheme) {
  surface.SetPenColor(scheme.accent_color);
  surface.SetPenWidth(3);
  surface.SetPenStyle(PenStyle::kSolid);
  int last_row = frame.ZeroRow();
  const auto draw_pulse = [&](long double shift) {
    for (int i = 1; i <= signal.count; ++i) {
      last_row = frame.Y(SignalValue(signal, signal.t_calc[i]));
      surface.LineTo(frame.X(shift + signal.t_calc[i]), last_row);
    }
  };
  surface.MoveTo(frame.X(kAxisMin), last_row);
  surface.LineTo(frame.X(signal.t_calc[1]), last_row);
  draw_pulse(0.0L);
  surface.LineTo(frame.X(period + signal.t_calc[1]), last_row);
  draw_pulse(period);
  surface.LineTo(frame.Right(), last_row);
}

// Grid, axes, ticks and labels of one plot; the period mark only below.
void DrawFrame(DrawingSurface& surface, const TimeFrame& frame, const ColorScheme& scheme,
               std::string_view voltage_label, const long double* period) {
  DrawHorizontalGrid(surface, frame, scheme);
  DrawTimeAxis(surface, frame, scheme);
  DrawVerticalGrid(surface, frame, scheme);
  DrawSecondTicks(surface, frame, scheme);
  if (period != nullptr) DrawPeriodMark(surface, frame, *period);
  DrawTimeZero(surface, frame, voltage_label);
}

// A measurement's real units, right in the plot's top corner: a program
// second and volt in the file's units.
void DrawScaleNotes(DrawingSurface& surface, const TimeFrame& frame, const View& view) {
  int row = frame.box_top() + 1;
  for (const std::string& note : {TimeScaleNote(view.measured), VoltageScaleNote(view.measured)}) {
    if (note.empty()) continue;
    surface.SetPenColor(view.scheme.axis_color);
    surface.TextOut(frame.Right() - surface.TextWidth(note), row, note);
    row += 13;
  }
}

}  // namespace

std::string FundamentalFrequencyText(const View& view) {
  return FundamentalFrequencyLabel() + FormatFixed(view.settings.fundamental_frequency, 5, 3) +
         notation::kHertzUnit;
}

TimeFrame SingleShotFrame(const View& view) {
  return TimeFrame(view.settings.t_axis_end, kUpperBoxTop);
}

std::vector<CanvasPoint> SupportPointMarks(const View& view) {
  const TimeFrame frame = SingleShotFrame(view);
  const PreparedSignal& signal = view.signal;
  std::vector<CanvasPoint> marks(static_cast<std::size_t>(signal.count) + 1);
  for (int i = 1; i <= signal.count; ++i) {
    marks[static_cast<std::size_t>(i)] = {frame.X(signal.t_calc[i]),
                                          frame.Y(SignalValue(signal, signal.t_calc[i]))};
  }
  return marks;
}

void DrawTimePlots(DrawingSurface& surface, const View& view) {
  const DisplaySettings& settings = view.settings;
  const ColorScheme& scheme = view.scheme;
  const bool period_chosen = view.period != kNoPeriod;
  DrawHeaderBands(surface, view);

  const TimeFrame upper = SingleShotFrame(view);
  DrawFrame(surface, upper, scheme, notation::kSignalName, nullptr);
  DrawSupportTimeLines(surface, upper, view.signal, scheme);
  DrawRangeText(surface, upper, scheme);
  DrawScaleNotes(surface, upper, view);
  DrawSingleShotCurve(surface, upper, SupportPointMarks(view), scheme);
  if (!period_chosen) return;

  const TimeFrame lower(settings.t_axis_end, kLowerBoxTop);
  DrawFrame(surface, lower, scheme, notation::kPeriodicSignalName, &settings.period_T);
  DrawRangeText(surface, lower, scheme);
  DrawScaleNotes(surface, lower, view);
  DrawPeriodicCurve(surface, lower, view.signal, settings.period_T, scheme);
}

}  // namespace spektralyse
