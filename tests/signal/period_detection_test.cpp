// The period of records thinned as they are read: pulse trains, a square
// wave and a sine, with and without noise, found with a section of one
// period around whole pulses; none for records that are not periodic or
// hold too few periods.

#include "period_detection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <string>

#include "sample_thinning.h"

namespace spektralyse {
namespace {

// Pulses of 0.8 V from 0.03 to 0.06 s of every 0.1 s.
double PulseTrain(double t) {
  const double phase = std::fmod(t, 0.1);
  return phase >= 0.03 && phase < 0.06 ? 0.8 : 0.0;
}

// Dips from 0.5 V to -0.3 V for 0.05 s of every 0.25 s.
double Dips(double t) { return std::fmod(t, 0.25) < 0.2 ? 0.5 : -0.3; }

double SquareWave(double t) { return std::fmod(t, 0.2) < 0.1 ? 0.5 : -0.5; }

double Sine(double t) { return std::sin(2 * std::numbers::pi * t / 0.3); }

// Two pulses of 1 V every 0.2 s.
double PulsePairs(double t) {
  const double phase = std::fmod(t, 0.2);
  return (phase >= 0.02 && phase < 0.05) || (phase >= 0.08 && phase < 0.11) ? 1.0 : 0.0;
}

// An RC pulse, charged from 0.2 to 0.5 s, then discharged.
double RcPulse(double t) {
  if (t < 0.2) return 0.0;
  if (t < 0.5) return 1.0 - std::exp(-(t - 0.2) / 0.05);
  return (1.0 - std::exp(-6.0)) * std::exp(-(t - 0.5) / 0.05);
}

double Nothing(double) { return 0.0; }

struct PeriodCase {
  const char* name;
  double (*clean)(double);
  double duration;
  double noise;
  double period;    // 0: none expected
  double baseline;  // NaN: no baseline
};

class PeriodDetection : public testing::TestWithParam<PeriodCase> {};

TEST_P(PeriodDetection, FindsThePeriodAndASectionAroundWholePulses) {
  const PeriodCase& c = GetParam();
  constexpr int kSamples = 100000;
  std::mt19937 random(8);
  std::normal_distribution<double> noise;
  SampleThinning thinning;
  for (int k = 0; k < kSamples; ++k) {
    const double t = c.duration * k / kSamples;
    thinning.Add(t, c.clean(t) + c.noise * noise(random));
  }
  const std::optional<DetectedPeriod> detected = DetectPeriod(thinning.Curve());
  if (c.period == 0.0) {
    EXPECT_FALSE(detected) << detected->period;
    return;
  }
  ASSERT_TRUE(detected);
  EXPECT_NEAR(detected->period, c.period, (c.noise > 0.0 ? 3e-3 : 1e-4) * c.period);
  EXPECT_DOUBLE_EQ(detected->to - detected->from, detected->period);
  EXPECT_GE(detected->from, 0.0);
  EXPECT_LE(detected->to, c.duration);
  if (std::isnan(c.baseline)) return;
  // On the baseline at both ends; the pulses' middle in the section's.
  EXPECT_EQ(c.clean(detected->from), c.baseline);
  EXPECT_EQ(c.clean(detected->to), c.baseline);
  double first_off = INFINITY;
  double last_off = -INFINITY;
  for (int k = 0; k <= 10000; ++k) {
    const double t = detected->from + (detected->to - detected->from) * k / 10000;
    if (c.clean(t) == c.baseline) continue;
    first_off = std::min(first_off, t);
    last_off = std::max(last_off, t);
  }
  EXPECT_NEAR(first_off + last_off, detected->from + detected->to, 0.02 * c.period);
}

INSTANTIATE_TEST_SUITE_P(
    Records, PeriodDetection,
    testing::Values(PeriodCase{"PulseTrain", PulseTrain, 1.0, 0.0, 0.1, 0.0},
                    PeriodCase{"NoisyPulseTrain", PulseTrain, 1.0, 0.03, 0.1, 0.0},
                    PeriodCase{"TwoPeriodsOfPulses", PulseTrain, 0.2, 0.0, 0.1, 0.0},
                    PeriodCase{"NoisyDips", Dips, 2.0, 0.03, 0.25, 0.5},
                    PeriodCase{"NoisySquareWave", SquareWave, 1.9, 0.05, 0.2, NAN},
                    PeriodCase{"Sine", Sine, 2.0, 0.0, 0.3, NAN},
                    PeriodCase{"NoisySine", Sine, 2.0, 0.05, 0.3, NAN},
                    PeriodCase{"PulsePairs", PulsePairs, 1.0, 0.02, 0.2, 0.0},
                    PeriodCase{"OnePeriodAndAHalf", PulseTrain, 0.15, 0.0, 0.0, 0.0},
                    PeriodCase{"OnePeriodAndAHalfOfASine", Sine, 0.45, 0.02, 0.0, NAN},
                    PeriodCase{"TwoPulsesInLessThanTwoPeriods", PulseTrain, 0.18, 0.0, 0.0, 0.0},
                    PeriodCase{"OnePulse", RcPulse, 1.0, 0.02, 0.0, 0.0},
                    PeriodCase{"NoiseAlone", Nothing, 1.0, 0.1, 0.0, 0.0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace spektralyse
