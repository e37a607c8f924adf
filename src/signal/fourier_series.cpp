#include "fourier_series.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "periodic_pulse.h"
#include "spectral_density.h"
#include "turns.h"

namespace spektralyse {

FourierSeries ComputeFourierSeries(const PreparedSignal& signal, long double period, int order) {
  FourierSeries series;
  series.period = SeriesPeriod(signal, period);
  series.order = std::clamp(order, 0, kMaxSeriesOrder);
  // The frequencies n / T are an even grid: its exponentials are mostly
  // carried on by rotation, a thirtieth of the sines and cosines.
  std::array<std::complex<long double>, kMaxSeriesOrder + 1> densities;
  SpectralDensityOnGrid(signal, 0.0L, 1.0L / series.period,
                        std::span(densities.data(), series.order + 1));
  for (int n = 0; n <= series.order; ++n) series.coefficients[n] = densities[n] / series.period;
  return series;
}

PartialSumPoint PartialSumWithDerivatives(const FourierSeries& series, long double t) {
  // With theta = 2 pi t / T, the sums over n of Re(c), -n Im(c) and -n^2 Re(c)
  // for c = C_n exp(j n theta) are s_N and its derivatives by theta.
  const UnitPhasor z = PhasorOfTurns(t / series.period);
  UnitPhasor power;
  long double value = 0.0L;
  long double slope = 0.0L;
  long double curvature = 0.0L;
  for (int n = 1; n <= series.order; ++n) {
    power = power * z;
    const std::complex<long double> c = series.coefficients[n];
    const long double term_re = c.real() * power.re - c.imag() * power.im;
    const long double term_im = c.real() * power.im + c.imag() * power.re;
    value += term_re;
    slope -= n * term_im;
    curvature -= static_cast<long double>(n) * n * term_re;
  }
  const long double rate = kTwoPi / series.period;  // d theta / dt
  return {series.coefficients[0].real() + 2.0L * value, 2.0L * rate * slope,
          2.0L * rate * rate * curvature};
}

long double PartialSum(const FourierSeries& series, long double t) {
  return PartialSumWithDerivatives(series, t).value;
}

long double PartialPowerShare(const FourierSeries& series, long double energy) {
  if (!(energy > 0.0L)) return 0.0L;
  long double sum = 0.0L;
  for (int n = series.order; n >= 1; --n) sum += std::norm(series.coefficients[n]);
  sum = 2.0L * sum + std::norm(series.coefficients[0]);
  // sum / P with P = E / T
  return sum * series.period / energy;
}

}  // namespace spektralyse
