// The energy, the mean power and the duration of the pulse.

#include "pulse_energy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>

#include "periodic_pulse.h"
#include "points_builder.h"
#include "presets.h"
#include "workshop_reference.h"

namespace spektralyse {
namespace {

constexpr long double kRelativeTolerance = 1e-15L;

TEST(PulseEnergyTest, RandomPulsesAgreeWithQuadruplePrecision) {
  std::mt19937_64 random(20260303);
  long double worst = 0.0L;
  for (int round = 0; round < 200; ++round) {
    const PreparedSignal signal = RandomPulse(random);
    const Quad energy = QuadEnergy(signal);
    const long double period = 2.0L + round;
    const long double energy_error = RelativeError(PulseEnergy(signal), energy);
    const long double power_error = RelativeError(MeanPower(signal, period), energy / Quad(period));
    worst = std::max({worst, energy_error, power_error});
    ASSERT_LE(energy_error, kRelativeTolerance) << "round " << round;
    ASSERT_LE(power_error, kRelativeTolerance) << "round " << round;
  }
  std::printf("worst relative error of E and P: %.3Lg\n", worst);
}

// Vertical edges add nothing: the rectangle of 1 V and 1 s has E = 1 V^2 s
// exactly; the triangle of 1 V and 2 s has 2/3 V^2 s.
TEST(PulseEnergyTest, TextbookPulses) {
  EXPECT_EQ(PulseEnergy(PrepareSignal(PresetPoints(1))), 1.0L);
  EXPECT_EQ(PulseEnergy(PrepareSignal(PresetPoints(9))), 2.0L / 3.0L);
  EXPECT_EQ(MeanPower(PrepareSignal(PresetPoints(1)), 4.0L), 0.25L);
  EXPECT_EQ(PulseEnergy(PrepareSignal(SupportPoints{})), 0.0L);
}

struct DurationCase {
  std::string name;
  SupportPoints points;
  long double expected;
};

TEST(PulseEnergyTest, Duration) {
  const DurationCase cases[] = {
      {"a rectangle from jump to jump", PresetPoints(1), 1.0L},
      {"a triangle from corner to corner", PresetPoints(9), 2.0L},
      {"zero at the start and the end", MakePoints({-1, -0.5L, 0, 0.5L, 1}, {0, 0, 1, 0, 0}), 1.0L},
      {"a zero stretch inside counts", MakePoints({-1, -1, -0.5L, 0.5L, 1, 1}, {0, 1, 0, 0, 1, 0}),
       2.0L},
      {"a point of no width is no signal", MakePoints({-0.5L, 0, 0, 0, 0.5L}, {0, 0, 1, 0, 0}), 0},
      {"all zero", MakePoints({-1, 1}, {0, 0}), 0},
      {"one point", MakePoints({0.5L}, {1}), 0},
  };
  for (const DurationCase& c : cases) {
    EXPECT_EQ(PulseDuration(PrepareSignal(c.points)), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace spektralyse
