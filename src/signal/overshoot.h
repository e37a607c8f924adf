#pragma once

// The overshoot of a partial sum over the pulse it approximates: the Gibbs
// phenomenon the workshop shows at every jump.

#include "fourier_series.h"
#include "periodic_pulse.h"

namespace spektralyse {

// The greatest value of s_N over a period (V), to the precision of the
// extended type. s_N is sampled at 16 points per period of its highest
// order (at least 64 per period) to bracket its local maxima; each sampled
// maximum that could still be the greatest (its sample plus the most a
// maximum can rise between samples, from the bound sum n^2 |C_n| of the
// curvature) is refined by a root of s_N' found by Newton's method on the
// derivative series in double, safeguarded by bisection of the bracket; s_N
// is taken there in extended precision, where an error in the place moves
// the value only by its square.
long double PartialSumMaximum(const FourierSeries& series);

// The least value of s_N over a period (V): the greatest of -s_N, whose
// coefficients are those of s_N negated, so it is found by the same steps
// and to the same precision.
long double PartialSumMinimum(const FourierSeries& series);

// Both from one sampling of s_N, each as the functions above give it.
struct PartialSumRange {
  long double maximum = 0.0L;  // V
  long double minimum = 0.0L;  // V
};
PartialSumRange PartialSumExtremes(const FourierSeries& series);

// How far s_N reaches beyond the range of Up over a period (from
// PeriodicPulseRange), in percent of that range, on each side:
//   above = 100 max(0, max s_N - max Up) / (max Up - min Up),
//   below = 100 max(0, min Up - min s_N) / (max Up - min Up).
// Both are 0 for a constant Up, whose partial sums are that constant.
struct Overshoot {
  long double above = 0.0L;  // percent
  long double below = 0.0L;  // percent

  // The overshoot the workshop reads out: the larger excursion.
  long double Larger() const { return above > below ? above : below; }
};

// From the extremes of s_N, where they were found already.
Overshoot OvershootOf(long double sum_maximum, long double sum_minimum, ValueRange pulse_range);
Overshoot PartialSumOvershoot(const FourierSeries& series, ValueRange pulse_range);

}  // namespace spektralyse
