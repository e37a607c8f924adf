// The display rules on top of the exact U(f).

#include "shown_spectrum.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>

#include "presets.h"
#include "spectral_density.h"

namespace spektralyse {
namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;
// The decibels of the floor and of powers of ten lie a few units in the last
// place from the round numbers, whatever the width of long double.
constexpr long double kDecibelTolerance = 1024 * std::numeric_limits<long double>::epsilon();

ShownSample At(int preset, long double f, bool linear_scale = true) {
  const PreparedSignal signal = PrepareSignal(PresetPoints(preset));
  return ShowSpectrum(SpectralDensity(signal, AngularFrequency(f)), linear_scale);
}

struct KnownValue {
  int preset;
  long double f;
  long double re;
  long double im;
  long double magnitude;
  long double decibel;
  long double phase;
};

// The closed-form spectra of rectangles and a triangle as the plots and the
// table show them, to at least four digits.
TEST(ShownSpectrumTest, KnownSpectra) {
  const long double two_over_pi = 2.0L / kPi;
  const KnownValue cases[] = {
      {1, 0.0L, 1.0L, 0.0L, 1.0L, 0.0L, 0.0L},
      {1, 0.5L, two_over_pi, 0.0L, two_over_pi, 20.0L * log10l(two_over_pi), 0.0L},
      {1, 1.5L, -two_over_pi / 3, 0.0L, two_over_pi / 3, -13.4648L, 180.0L},
      {12, 0.25L, two_over_pi, -two_over_pi, 0.9003163L, 20.0L * log10l(0.9003163L), -45.0L},
      {12, 0.5L, 0.0L, -two_over_pi, two_over_pi, 20.0L * log10l(two_over_pi), -90.0L},
      {9, 0.5L, 4.0L / (kPi * kPi), 0.0L, 0.4052847L, -7.8446L, 0.0L},
      {9, 1.0L, 0.0L, 0.0L, 0.0L, -120.0L, 0.0L},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "preset " << c.preset << " at " << static_cast<double>(c.f));
    const ShownSample linear = At(c.preset, c.f);
    EXPECT_NEAR(linear.re, c.re, 1e-4L);
    EXPECT_NEAR(linear.im, c.im, 1e-4L);
    EXPECT_NEAR(linear.magnitude, c.magnitude, 1e-4L);
    EXPECT_NEAR(linear.phase, c.phase, 1e-3L);
    EXPECT_EQ(linear.linear_magnitude, linear.magnitude);
    const ShownSample decibel = At(c.preset, c.f, false);
    EXPECT_NEAR(decibel.magnitude, c.decibel, 1e-3L);
    EXPECT_EQ(decibel.re, linear.re);
    EXPECT_EQ(decibel.im, linear.im);
    EXPECT_EQ(decibel.phase, linear.phase);
    EXPECT_EQ(decibel.linear_magnitude, linear.magnitude);
  }
}

TEST(ShownSpectrumTest, SmallPartsBecomePositiveZero) {
  // At the zeros of the triangle's spectrum both parts vanish.
  const ShownSample zero = At(9, 1.0L);
  EXPECT_EQ(zero.magnitude, 0.0L);
  EXPECT_FALSE(std::signbit(zero.re));
  EXPECT_FALSE(std::signbit(zero.im));
  EXPECT_EQ(zero.phase, 0.0L);
  // The rectangle's spectrum is real: its imaginary part is shown as
  // exactly +0, so a negative value has the phase +180, never -180.
  const ShownSample negative = At(1, 1.5L);
  EXPECT_FALSE(std::signbit(negative.im));
  EXPECT_EQ(negative.phase, 180.0L);
}

struct RuleCase {
  const char* name;
  std::complex<long double> u;
  long double re;
  long double im;
  long double magnitude;  // linear
  long double decibel;
  long double phase;
};

// The thresholds at their edges. The magnitude is taken before the parts are
// cleared: a tiny sample keeps its magnitude but has the phase 0, and a part
// too small to be shown still counts in the magnitude.
TEST(ShownSpectrumTest, ThresholdsFloorAndPhase) {
  const long double tiny = std::sqrt(2.0L) * 5e-7L;
  const long double half = std::sqrt(0.25L + 9e-7L * 9e-7L);
  const long double half_db = 20.0L * log10l(half);
  const long double exactly_half_db = 20.0L * log10l(0.5L);
  const RuleCase cases[] = {
      {"magnitude at 1e-10", {1e-10L, 0.0L}, 0.0L, 0.0L, 1e-10L, -120.0L, 0.0L},
      {"magnitude below", {0.99e-10L, 0.0L}, 0.0L, 0.0L, 0.0L, -120.0L, 0.0L},
      {"tiny parts", {-5e-7L, -5e-7L}, 0.0L, 0.0L, tiny, -120.0L, 0.0L},
      {"a part at 1e-6", {-1e-6L, -0.0L}, -1e-6L, 0.0L, 1e-6L, -120.0L, 180.0L},
      {"-0 is +0", {-0.5L, -0.0L}, -0.5L, 0.0L, 0.5L, exactly_half_db, 180.0L},
      {"small part", {0.5L, -9e-7L}, 0.5L, 0.0L, half, half_db, 0.0L},
      {"one tenth", {0.0L, -0.1L}, 0.0L, -0.1L, 0.1L, -20.0L, -90.0L},
      {"below the floor", {2e-7L, 0.0L}, 0.0L, 0.0L, 2e-7L, -120.0L, 0.0L},
      {"above the floor", {0.0L, 1e-5L}, 0.0L, 1e-5L, 1e-5L, -100.0L, 90.0L},
      {"zero", {0.0L, 0.0L}, 0.0L, 0.0L, 0.0L, -120.0L, 0.0L},
  };
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ShownSample linear = ShowSpectrum(c.u, true);
    EXPECT_EQ(linear.re, c.re);
    EXPECT_EQ(linear.im, c.im);
    EXPECT_FALSE(std::signbit(linear.re) && c.re == 0.0L);
    EXPECT_FALSE(std::signbit(linear.im) && c.im == 0.0L);
    EXPECT_NEAR(linear.magnitude, c.magnitude, c.magnitude * 1e-15L);
    EXPECT_EQ(linear.linear_magnitude, linear.magnitude);
    EXPECT_NEAR(linear.phase, c.phase, 1e-15L);
    const ShownSample decibel = ShowSpectrum(c.u, false);
    EXPECT_NEAR(decibel.magnitude, c.decibel, kDecibelTolerance);
    EXPECT_EQ(decibel.linear_magnitude, linear.magnitude);
    EXPECT_EQ(decibel.phase, linear.phase);
  }
}

// A silent signal is shown at the floor of the logarithmic scale.
TEST(ShownSpectrumTest, SilentSignalSitsOnTheDecibelFloor) {
  SupportPoints silent;
  silent.count = 5;  // all voltages 0
  const ShownSample floor = ShowSpectrum(SpectralDensity(PrepareSignal(silent), 3.0L), false);
  EXPECT_NEAR(floor.magnitude, -120.0L, kDecibelTolerance);  // 20 log10 of 1e-6 as long double
  EXPECT_EQ(floor.linear_magnitude, 0.0L);
  // A drawing's largest magnitude starts below every magnitude either scale
  // shows, so its first sample always raises it.
  EXPECT_LT(kNoMagnitudeYet, floor.magnitude);
  EXPECT_LT(kNoMagnitudeYet, 0.0L);
}

TEST(ShownSpectrumTest, NormalisedToTheLargestMagnitude) {
  EXPECT_EQ(NormalisedMagnitude(0.25L, true, 0.5L), 0.5L);
  EXPECT_EQ(NormalisedMagnitude(0.5L, true, 0.5L), 1.0L);
  EXPECT_EQ(NormalisedMagnitude(-30.0L, false, -10.0L), -20.0L);         // dB below the largest
  EXPECT_EQ(NormalisedMagnitude(-70.0L, false, -10.0L), kDecibelFloor);  // -60 dB
  EXPECT_EQ(LargestMagnitude(0.5L, true), 0.5L);
  EXPECT_EQ(LargestMagnitude(0.0L, false), 1.0L);
  EXPECT_NEAR(LargestMagnitude(-20.0L, false), 0.1L,
              0.1L * 16 * std::numeric_limits<long double>::epsilon());
}

}  // namespace
}  // namespace spektralyse
