#include "shown_spectrum.h"

#include <cmath>

namespace spektralyse {
namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;
constexpr long double kMagnitudeZero = 1e-10L;
constexpr long double kPartZero = 1e-6L;
constexpr long double kDecibelMinimum = 1e-6L;  // -120 dB

}  // namespace

ShownSample ShowSpectrum(std::complex<long double> u, bool linear_scale) {
  long double re = u.real();
  long double im = u.imag();
  ShownSample shown;
  long double magnitude = std::sqrt(re * re + im * im);
  if (magnitude < kMagnitudeZero) magnitude = 0.0L;
  shown.linear_magnitude = magnitude;
  if (std::fabs(re) < kPartZero) re = +0.0L;
  if (std::fabs(im) < kPartZero) im = +0.0L;
  if (!linear_scale) {
    if (magnitude < kDecibelMinimum) magnitude = kDecibelMinimum;
    magnitude = 20.0L * log10l(magnitude);
  }
  shown.re = re;
  shown.im = im;
  shown.magnitude = magnitude;
  shown.phase = atan2l(im, re) * 180.0L / kPi;
  return shown;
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
