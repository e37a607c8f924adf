#pragma once

// What one page of the Fourier workshop shows, computed from the session's
// state and the workshop's own choices in one step (WorkshopComputer): the
// samples per pixel column, the lines, the curves, the bands and the
// numbers. Drawing reads this and nothing else, so the window, the
// renderer's picture and the tests all see the same values.
//
// The pages:
//   partial sums        Up(t) over one period centred on the pulse, the
//                       partial sum s_N(t) over it, the strip of |C_n|, the
//                       power, its share in s_N and the overshoot;
//   series to integral  |U(f)| and the lines T |C_n| (or |C_n|) at n / T;
//   energy              |U(f)|^2 with the bands B_90 and B_99, the energy,
//                       the duration and D * B_99.

#include <array>
#include <complex>
#include <optional>
#include <vector>

#include "color_scheme.h"
#include "fourier_series.h"
#include "measured_scale.h"
#include "overshoot.h"
#include "workshop_layout.h"

namespace spektralyse {

enum class WorkshopPage { kPartialSums, kSeriesToIntegral, kEnergy };

inline constexpr int kNoHarmonic = -1;
// N when the workshop opens, and the renderer's default.
inline constexpr int kDefaultPartialSumOrder = 10;

// Page 2's period: from the pulse's length (at least the shortest) up to the
// longest; while the user has not set it, the main window's period or the
// default.
inline constexpr long double kShortestLinePeriod = 2.0L;
inline constexpr long double kLongestLinePeriod = 200.0L;
inline constexpr long double kLinePeriodDefault = 10.0L;

// The workshop's own choices: they belong to the workshop's view, never to
// the session.
struct WorkshopChoices {
  int order = kDefaultPartialSumOrder;     // N, 0 ... kMaxSeriesOrder
  int harmonic = kNoHarmonic;              // the term drawn alone, 0 ... kMaxSeriesOrder
  std::optional<long double> line_period;  // page 2's T (s); empty: follows the main window
  bool lines_times_period = true;          // page 2 draws T |C_n| (else |C_n|)

  bool operator==(const WorkshopChoices&) const = default;
};

// A point of Up (s, V).
struct TimeValue {
  long double t = 0.0L;
  long double u = 0.0L;
};

// The lowest and the highest value at which a plot's samples in one pixel
// column lie, joined to the last sample of the column before so that the
// columns make one unbroken curve.
struct ColumnSpan {
  double low = 0.0;
  double high = 0.0;
};

struct PartialSumPage {
  PlotBox plot;                 // Up and s_N
  PlotBox strip;                // |C_n| for n = 0 ... kMaxSeriesOrder
  Axis time;                    // s: one period centred on the pulse
  Axis voltage;                 // V
  std::vector<ColumnSpan> sum;  // s_N, one per column of plot
  // The term of the harmonic shown alone, C_n e^(j 2 pi n t/T) + C_-n e^(-j 2 pi n t/T),
  // one per column; empty when none is shown.
  std::vector<ColumnSpan> term;
  // Up over the period: the pulse between zeros, (t, u) in drawing order.
  std::vector<TimeValue> pulse;
  std::array<long double, kMaxSeriesOrder + 1> magnitudes{};  // |C_n| (V)
  long double largest_magnitude = 0.0L;                       // the strip's full height
  int order = 0;
  int harmonic = kNoHarmonic;
  std::complex<long double> harmonic_coefficient;  // C_n of the harmonic shown
  long double period = 0.0L;                       // T (s)
  long double power = 0.0L;                        // P = E / T (V^2)
  long double power_share = 0.0L;                  // sum over |n| <= N of |C_n|^2 / P
  long double sum_maximum = 0.0L;                  // max over t of s_N (V)
  long double sum_minimum = 0.0L;                  // min over t of s_N (V)
  Overshoot overshoot;                             // percent of the range of Up
};

struct SpectrumLine {
  long double frequency = 0.0L;  // n / T (Hz)
  long double height = 0.0L;     // T |C_n| (V*s) or |C_n| (V)
};

struct LinePage {
  PlotBox plot;
  Axis frequency;               // Hz: the main window's f_min ... f_max
  Axis magnitude;               // V*s: 0 ... the largest of curve and lines
  std::vector<double> density;  // |U(f)| (V*s) at the centre of each column of plot
  std::vector<SpectrumLine> lines;
  long double period = 0.0L;           // T (s)
  long double spacing = 0.0L;          // 1 / T (Hz)
  long double shortest_period = 0.0L;  // the slider's range (s)
  bool times_period = true;
};

struct EnergyPage {
  PlotBox plot;
  Axis frequency;                      // Hz: symmetric, beyond B_99
  Axis density;                        // V^2 s^2: 0 ... the largest |U|^2 sample
  std::vector<double> energy_density;  // |U(f)|^2 (V^2 s^2) at the centre of each column
  long double energy = 0.0L;           // E (V^2 s)
  long double duration = 0.0L;         // D (s)
  long double bandwidth_90 = 0.0L;     // B_90 (Hz)
  long double bandwidth_99 = 0.0L;     // B_99 (Hz)
};

struct WorkshopView {
  WorkshopPage page = WorkshopPage::kPartialSums;
  ColorScheme scheme;
  WorkshopCanvas canvas;
  // Whether the session's points pass the rules of "Rechnen"; while a typed
  // entry leaves them broken the page shows a hint instead.
  bool pulse_ready = false;
  // Only the page of `page` is filled.
  PartialSumPage partial_sums;
  LinePage lines;
  EnergyPage energy;
  // The real units of a measurement, in which the readouts are given too.
  MeasuredScale measured;
};

}  // namespace spektralyse
