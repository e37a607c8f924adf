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
// derivative series, safeguarded by bisection of the bracket.
long double PartialSumMaximum(const FourierSeries& series);

// 100 (max s_N - max Up) / (max Up - min Up) in percent, with the range of Up
// over a period from PeriodicPulseRange; 0 for a constant Up, whose partial
// sums are that constant.
long double Overshoot(const FourierSeries& series, ValueRange pulse_range);

}  // namespace spektralyse
