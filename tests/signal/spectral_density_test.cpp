#include "spectral_density.h"

#include <gtest/gtest.h>

#include <cmath>

#include "presets.h"

namespace spektralyse {
namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;

class SpectralDensityTest : public ::testing::Test {
 protected:
  SpectrumSample At(int preset, long double f, bool linear_scale = true) {
    SupportPoints points;
    LoadPreset(points, preset);
    PrepareSegments(points);
    return SpectralDensity(points, 2.0L * kPi * f, linear_scale, spectrum_max_);
  }
  long double spectrum_max_ = kSpectrumMaxReset;
};

struct KnownValue {
  int preset;
  long double f;
  long double re;
  long double im;
  long double magnitude;
  long double decibel;
  long double phase;
};

// Closed-form spectra of rectangles and a triangle, to at least four digits.
TEST_F(SpectralDensityTest, KnownSpectra) {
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
    const SpectrumSample linear = At(c.preset, c.f);
    EXPECT_NEAR(linear.re, c.re, 1e-4L) << c.preset << " @ " << static_cast<double>(c.f);
    EXPECT_NEAR(linear.im, c.im, 1e-4L) << c.preset << " @ " << static_cast<double>(c.f);
    EXPECT_NEAR(linear.magnitude, c.magnitude, 1e-4L) << c.preset;
    EXPECT_NEAR(linear.phase, c.phase, 1e-3L) << c.preset;
    const SpectrumSample decibel = At(c.preset, c.f, false);
    EXPECT_NEAR(decibel.magnitude, c.decibel, 1e-3L) << c.preset;
    EXPECT_EQ(decibel.re, linear.re);
    EXPECT_EQ(decibel.phase, linear.phase);
    EXPECT_EQ(decibel.linear_magnitude, linear.magnitude);
  }
}

TEST_F(SpectralDensityTest, SmallPartsBecomePositiveZero) {
  // At the zeros of the triangle's spectrum both parts vanish.
  const SpectrumSample zero = At(9, 1.0L);
  EXPECT_EQ(zero.magnitude, 0.0L);
  EXPECT_FALSE(std::signbit(zero.re));
  EXPECT_FALSE(std::signbit(zero.im));
  EXPECT_EQ(zero.phase, 0.0L);
  // The rectangle's spectrum is real: its imaginary part is exactly +0, so a
  // negative value has the phase +180, never -180.
  const SpectrumSample negative = At(1, 1.5L);
  EXPECT_FALSE(std::signbit(negative.im));
  EXPECT_EQ(negative.phase, 180.0L);
}

TEST_F(SpectralDensityTest, ZeroFrequencyBranchUsesTheEnteredTimes) {
  SupportPoints points;
  LoadPreset(points, 15);
  PrepareSegments(points);
  // Triangle 0.25 s * 0.5 V / 2 with base 0.5 s, a held step -0.5 V for 0.5 s
  // (the jumps add nothing), and a triangle 1 s * 1 V / 2.
  const long double area = 0.5L * 0.5L / 2 - 0.5L * 0.5L + 1.0L * 1.0L / 2;
  for (long double omega : {0.0L, 9.9e-11L, -9.9e-11L}) {
    const SpectrumSample sample = SpectralDensity(points, omega, true, spectrum_max_);
    EXPECT_EQ(sample.re, area) << static_cast<double>(omega);
    EXPECT_EQ(sample.im, 0.0L);
  }
  // 1e-10 itself takes the closed form on the computation times, where each
  // jump is a ramp 4e-12 s wide: the area differs by a few 1e-12 V*s.
  const SpectrumSample closed = SpectralDensity(points, 1e-10L, true, spectrum_max_);
  EXPECT_NE(closed.re, area);
  EXPECT_NEAR(closed.re, area, 1e-11L);
}

TEST_F(SpectralDensityTest, DecibelFloorAndRunningMaximum) {
  SupportPoints silent;
  silent.count = 5;  // all voltages 0
  PrepareSegments(silent);
  long double maximum = 0.0L;
  ResetSpectrumMax(maximum);
  EXPECT_EQ(maximum, -1e10L);
  const SpectrumSample floor = SpectralDensity(silent, 3.0L, false, maximum);
  EXPECT_NEAR(floor.magnitude, -120.0L, 1e-15L);  // 20 log10 of the extended 1e-6
  EXPECT_EQ(maximum, floor.magnitude);

  SupportPoints points;
  LoadPreset(points, 1);
  PrepareSegments(points);
  ResetSpectrumMax(maximum);
  const SpectrumSample first = SpectralDensity(points, 2.0L * kPi * 0.5L, true, maximum);
  EXPECT_EQ(maximum, first.magnitude);
  SpectralDensity(points, 2.0L * kPi * 1.5L, true, maximum);  // smaller: keeps the maximum
  EXPECT_EQ(maximum, first.magnitude);
  SpectralDensity(points, 0.0L, true, maximum);
  EXPECT_EQ(maximum, 1.0L);
}

// Degenerate signals never produce a NaN or an infinity.
TEST_F(SpectralDensityTest, DegenerateSignalsStayFinite) {
  SupportPoints cases[5];
  cases[0].count = 0;
  cases[1].count = 1;
  cases[1].u[1] = 0.5L;
  cases[2].count = 6;  // all voltages 0
  cases[3].count = 5;  // three equal times
  cases[3].t = {0, -0.5L, 0.2L, 0.2L, 0.2L, 0.7L};
  cases[3].u = {0, 0, 1, -1, 0.5L, 0};
  cases[4].count = 4;  // times that do not ascend
  cases[4].t = {0, 0.5L, -0.5L, 0.9L, -0.9L};
  cases[4].u = {0, 0, 1, 1, 0};
  for (SupportPoints& points : cases) {
    DeriveComputationTimes(points);
    PrepareSegments(points);
    for (bool linear : {true, false}) {
      for (int i = -200; i <= 1000; ++i) {
        const SpectrumSample s = SpectralDensity(points, 2.0L * kPi * i * 0.005L, linear,
                                                 spectrum_max_);
        ASSERT_TRUE(std::isfinite(s.re) && std::isfinite(s.im) && std::isfinite(s.magnitude) &&
                    std::isfinite(s.phase))
            << "count " << points.count << " sample " << i;
      }
    }
  }
}

}  // namespace
}  // namespace spektralyse
