#include "spectral_density.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "presets.h"

namespace spektralyse {
namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;

std::complex<long double> At(int preset, long double f) {
  return SpectralDensity(PrepareSignal(PresetPoints(preset)), AngularFrequency(f));
}

TEST(SpectralDensityTest, AngularFrequencyTakesTwoPiRoundedOnce) {
  EXPECT_EQ(AngularFrequency(0.5L), kPi);  // doubling and halving are exact
  EXPECT_EQ(AngularFrequency(-2.0L), -4.0L * kPi);
  EXPECT_EQ(AngularFrequency(0.0L), 0.0L);
}

struct KnownValue {
  int preset;
  long double f;
  long double re;
  long double im;
};

// Closed-form spectra of rectangles and a triangle. The jumps' ramps, 4e-12 s
// wide, change them by far less than the bound of 1e-15 V*s.
TEST(SpectralDensityTest, KnownSpectra) {
  const long double two_over_pi = 2.0L / kPi;
  const KnownValue cases[] = {
      // 1 s wide around 0: sin(pi f) / (pi f)
      {1, 0.0L, 1.0L, 0.0L},
      {1, 0.5L, two_over_pi, 0.0L},
      {1, 1.5L, -two_over_pi / 3, 0.0L},
      // 1 s wide from 0: exp(-j pi f) sin(pi f) / (pi f)
      {12, 0.25L, two_over_pi, -two_over_pi},
      {12, 0.5L, 0.0L, -two_over_pi},
      // triangle 2 s wide, 1 V high: (sin(pi f) / (pi f))^2
      {9, 0.5L, 4.0L / (kPi * kPi), 0.0L},
      {9, 1.0L, 0.0L, 0.0L},
  };
  for (const auto& c : cases) {
    const std::complex<long double> u = At(c.preset, c.f);
    EXPECT_NEAR(u.real(), c.re, 1e-15L) << c.preset << " @ " << static_cast<double>(c.f);
    EXPECT_NEAR(u.imag(), c.im, 1e-15L) << c.preset << " @ " << static_cast<double>(c.f);
  }
}

TEST(SpectralDensityTest, ZeroFrequencyBranchUsesTheEnteredTimes) {
  const PreparedSignal signal = PrepareSignal(PresetPoints(15));
  // Triangle 0.25 s * 0.5 V / 2 with base 0.5 s, a held step -0.5 V for 0.5 s
  // (the jumps add nothing), and a triangle 1 s * 1 V / 2.
  const long double area = 0.5L * 0.5L / 2 - 0.5L * 0.5L + 1.0L * 1.0L / 2;
  for (long double omega : {0.0L, 9.9e-11L, -9.9e-11L}) {
    const std::complex<long double> u = SpectralDensity(signal, omega);
    EXPECT_EQ(u.real(), area) << static_cast<double>(omega);
    EXPECT_EQ(u.imag(), 0.0L);
  }
  // 1e-10 itself takes the closed form on the computation times, where each
  // jump is a ramp 4e-12 s wide: the area differs by a few 1e-12 V*s.
  const std::complex<long double> closed = SpectralDensity(signal, 1e-10L);
  EXPECT_NE(closed.real(), area);
  EXPECT_NEAR(closed.real(), area, 1e-11L);
}

// Degenerate signals never produce a NaN or an infinity.
TEST(SpectralDensityTest, DegenerateSignalsStayFinite) {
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
  for (const SupportPoints& points : cases) {
    const PreparedSignal signal = PrepareSignal(points);
    for (int i = -200; i <= 1000; ++i) {
      const std::complex<long double> u = SpectralDensity(signal, AngularFrequency(i * 0.005L));
      ASSERT_TRUE(std::isfinite(u.real()) && std::isfinite(u.imag()))
          << "count " << points.count << " sample " << i;
    }
  }
}

struct Grid {
  long double first;
  long double spacing;
  int count;
};

// Along a grid, every preset's U(f) is the one evaluated afresh at each
// frequency: through f = 0 (the area), across the whole axis, far out, and
// downwards; the rotations carried over 31 steps between fresh exponentials
// and across a thousand frequencies stay within 5e-17 V*s (carried on
// without fresh ones they reach 1e-16 V*s within 600 steps).
TEST(SpectralDensityTest, GridMatchesEachFrequencyAlone) {
  const Grid grids[] = {
      {0.0L, 1.0L / 200.0L, 1201},              // lines n / T up to 6 Hz
      {-5.0L, 10.0L / 1199.0L, 1200},           // columns symmetric about 0
      {-5.0L + 5e-12L, 10.0L / 1200.0L, 1200},  // one column within 1e-10 of 0
      {997.0L, 0.37L, 1000},                    // far out
      {3.0L, -0.01L, 600},                      // downwards
  };
  for (int preset = 0; preset < kPresetCount; ++preset) {
    const PreparedSignal signal = PrepareSignal(PresetPoints(preset));
    for (const Grid& grid : grids) {
      std::vector<std::complex<long double>> densities(static_cast<std::size_t>(grid.count));
      SpectralDensityOnGrid(signal, grid.first, grid.spacing, densities);
      for (int k = 0; k < grid.count; ++k) {
        const std::complex<long double> alone =
            SpectralDensity(signal, AngularFrequency(grid.first + k * grid.spacing));
        ASSERT_LT(std::abs(densities[k] - alone), 5e-17L)
            << "preset " << preset + 1 << ", f = " << static_cast<double>(grid.first) << " + " << k
            << " * " << static_cast<double>(grid.spacing);
      }
    }
  }
}

}  // namespace
}  // namespace spektralyse
