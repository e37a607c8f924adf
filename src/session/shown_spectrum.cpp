#include "shown_spectrum.h"

#include <cmath>

namespace spektralyse {
namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;
constexpr long double kMagnitudeZero = 1e-10L;
constexpr long double kPartZero = 1e-6L;
constexpr long double kDecibelMinimum = 1e-6L;  // -120 dB

// The display rules in the precision the value was computed in.
template <typename Real>
ShownSample ShowSpectrumIn(std::complex<Real> u, bool linear_scale) {
  Real re = u.real();
  Real im = u.imag();
  ShownSample shown;
  Real magnitude = std::sqrt(re * re + im * im);
  if (magnitude < static_cast<Real>(kMagnitudeZero)) magnitude = 0;
  shown.linear_magnitude = magnitude;
  if (std::fabs(re) < static_cast<Real>(kPartZero)) re = +0.0;
  if (std::fabs(im) < static_cast<Real>(kPartZero)) im = +0.0;
  if (!linear_scale) {
    const auto floor = static_cast<Real>(kDecibelMinimum);
    if (magnitude < floor) magnitude = floor;
    magnitude = 20 * std::log10(magnitude);
  }
  shown.re = re;
  shown.im = im;
  shown.magnitude = magnitude;
  shown.phase = std::atan2(im, re) * 180 / static_cast<Real>(kPi);
  return shown;
}

}  // namespace

ShownSample ShowSpectrum(std::complex<long double> u, bool linear_scale) {
  return ShowSpectrumIn(u, linear_scale);
}

ShownSample ShowSpectrum(std::complex<double> u, bool linear_scale) {
  return ShowSpectrumIn(u, linear_scale);
}

long double NormalisedMagnitude(long double magnitude, bool linear_scale, long double largest) {
  if (linear_scale) return magnitude / largest;
  const long double below_largest = magnitude - largest;
  return below_largest < kDecibelFloor ? kDecibelFloor : below_largest;
}

long double LargestMagnitude(long double largest, bool linear_scale) {
  return linear_scale ? largest : std::pow(10.0L, largest / 20.0L);
}

}  // namespace spektralyse
