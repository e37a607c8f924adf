#pragma once

// The Fourier series of the pulse repeated with a period T (the workshop's
// first two pages):
//   C_n = U(n / T) / T,  exactly, from the closed-form spectral density;
//   s_N(t) = sum over |n| <= N of C_n exp(j 2 pi n t / T).
// U(t) is real, so C_-n = conj(C_n): only C_0 ... C_N are kept, and
//   s_N(t) = C_0 + 2 sum over n = 1 ... N of Re(C_n exp(j 2 pi n t / T)).

#include <array>
#include <complex>

#include "support_points.h"

namespace spektralyse {

inline constexpr int kMaxSeriesOrder = 200;

struct FourierSeries {
  long double period = 0.0L;  // T (s), as SeriesPeriod gives it
  int order = 0;              // N
  std::array<std::complex<long double>, kMaxSeriesOrder + 1> coefficients{};  // C_0 ... C_N (V)
};

// C_0 ... C_N of the pulse repeated with `period` (> 0; raised to the
// pulse's length by SeriesPeriod), from SpectralDensityOnGrid: C_n does not
// depend on N. `order` is held to 0 ... kMaxSeriesOrder.
FourierSeries ComputeFourierSeries(const PreparedSignal& signal, long double period, int order);

struct PartialSumPoint {
  long double value = 0.0L;      // s_N(t) (V)
  long double slope = 0.0L;      // s_N'(t) (V/s)
  long double curvature = 0.0L;  // s_N''(t) (V/s^2)
};

// s_N and its first two derivatives at one time, in extended precision: the
// powers exp(j 2 pi n t / T) come from one sine-and-cosine pair by
// repeated rotation, whose relative error grows by at most two units of
// the extended type per order; against the sum of the |C_n| that stays
// below 1e-16 V for N <= 200.
PartialSumPoint PartialSumWithDerivatives(const FourierSeries& series, long double t);

// s_N(t) (V).
long double PartialSum(const FourierSeries& series, long double t);

// The share of the power P = E / T that the partial sum carries (Parseval):
// (sum over |n| <= N of |C_n|^2) / P, with E the energy on the entered times
// (PulseEnergy). 0 for E <= 0: a pulse without energy has no power to share.
long double PartialPowerShare(const FourierSeries& series, long double energy);

}  // namespace spektralyse
