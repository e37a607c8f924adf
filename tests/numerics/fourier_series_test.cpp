// The Fourier coefficients, the partial sums (at single times and sampled
// for drawing) and the power share against quadruple precision.

#include "fourier_series.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "partial_sum_samples.h"
#include "periodic_pulse.h"
#include "points_builder.h"
#include "presets.h"
#include "pulse_energy.h"
#include "workshop_reference.h"

namespace spektralyse {
namespace {

constexpr long double kPartialSumTolerance = 1e-13L;  // V
constexpr long double kShareTolerance = 1e-13L;

struct Worst {
  long double single = 0.0L;
  long double sampled = 0.0L;
  long double share = 0.0L;
};

// Random pulses at the orders and periods the workshop offers, among them
// the shortest period, at which the copies touch. The samples span three
// periods in steps that are no fraction of T, so blocks start anywhere.
TEST(FourierSeriesTest, RandomPulsesAgreeWithQuadruplePrecision) {
  std::mt19937_64 random(20260301);
  std::uniform_real_distribution<double> period_of(2.0, 200.0);
  const int orders[] = {0, 1, 7, 60, 200};
  constexpr int kSamples = 700;
  PartialSumSampler sampler;
  std::vector<double> samples(kSamples);
  Worst worst;
  for (int round = 0; round < 30; ++round) {
    const PreparedSignal signal = RandomPulse(random);
    const long double period = round % 3 == 0   ? std::max(PulseLength(signal), 0.5L)
                               : round % 3 == 1 ? 2.0L
                                                : static_cast<long double>(period_of(random));
    const int order = orders[round % 5];
    const std::string what = "round " + std::to_string(round);
    const FourierSeries series = ComputeFourierSeries(signal, period, order);
    const Quad t_period = series.period;
    const std::vector<QuadComplex> reference = QuadCoefficients(signal, t_period, order);

    const long double first = -1.1L * period;
    const long double step = 3.0L * period / (kSamples - 1) * 0.99991L;
    sampler.Sample(series, first, step, samples);
    // The samples' own error against the extended sum of the same C_n stays
    // within the bound the sampler documents.
    long double size = 0.0L;
    for (int n = 1; n <= order; ++n) size += 2.0L * std::abs(series.coefficients[n]);
    const long double bound = SampleErrorFactor(order) * size + 1e-16L;
    for (int k = 0; k < kSamples; ++k) {
      const long double t = first + k * step;
      const Quad expected = QuadPartialSumAt(reference, t_period, t).value;
      const long double sampled = std::fabs(static_cast<long double>(samples[k] - expected));
      worst.sampled = std::max(worst.sampled, sampled);
      ASSERT_LE(sampled, kPartialSumTolerance) << what << ", sample " << k;
      if (k % 10 != 0) continue;
      const long double extended = PartialSum(series, t);
      const long double single = std::fabs(static_cast<long double>(extended - expected));
      worst.single = std::max(worst.single, single);
      ASSERT_LE(single, kPartialSumTolerance) << what << ", t = " << static_cast<double>(t);
      ASSERT_LE(std::fabs(samples[k] - extended), bound) << what << ", sample " << k;
    }

    Quad sum = 0;
    for (int n = order; n >= 1; --n) {
      sum += 2 * (reference[n].re * reference[n].re + reference[n].im * reference[n].im);
    }
    sum += reference[0].re * reference[0].re;
    const Quad energy = QuadEnergy(signal);
    const Quad expected_share = energy > 0 ? sum * t_period / energy : 0;
    const long double share = std::fabs(
        static_cast<long double>(PartialPowerShare(series, PulseEnergy(signal)) - expected_share));
    worst.share = std::max(worst.share, share);
    ASSERT_LE(share, kShareTolerance) << what;
  }
  std::printf("worst errors: s_N at one time %.3Lg V, sampled %.3Lg V, power share %.3Lg\n",
              worst.single, worst.sampled, worst.share);
}

// Derivatives by t, which the search for the greatest value of s_N relies on.
TEST(FourierSeriesTest, DerivativesAgreeWithQuadruplePrecision) {
  const PreparedSignal signal = PrepareSignal(PresetPoints(15));
  const FourierSeries series = ComputeFourierSeries(signal, 3.0L, 120);
  const std::vector<QuadComplex> reference = QuadCoefficients(signal, 3, 120);
  for (long double t = -1.6L; t < 1.6L; t += 0.0137L) {
    const PartialSumPoint point = PartialSumWithDerivatives(series, t);
    const QuadPartialSum expected = QuadPartialSumAt(reference, 3, t);
    // They reach about 200 V/s and 4e4 V/s^2.
    EXPECT_NEAR(point.slope, static_cast<long double>(expected.slope), 1e-12L) << t;
    EXPECT_NEAR(point.curvature, static_cast<long double>(expected.curvature), 1e-9L) << t;
  }
}

// A period filled by the pulse: the rectangle of 1 V over the whole period
// has no harmonics but those the jump pull adds (about 1e-12 V), and the
// partial sums are 1 V everywhere, also on the jump.
TEST(FourierSeriesTest, PulseFillingThePeriod) {
  const PreparedSignal signal = PrepareSignal(PresetPoints(12));  // 1 V from 0 to 1 s
  const FourierSeries series = ComputeFourierSeries(signal, 1.0L, 50);
  EXPECT_EQ(series.coefficients[0], std::complex<long double>(1.0L));
  for (int n = 1; n <= 50; ++n) EXPECT_LT(std::abs(series.coefficients[n]), 1e-11L) << n;
  EXPECT_NEAR(PartialSum(series, 0.0L), 1.0L, 1e-9L);
  EXPECT_NEAR(PartialPowerShare(series, PulseEnergy(signal)), 1.0L, 1e-11L);
}

TEST(FourierSeriesTest, DegenerateCases) {
  std::vector<double> samples(100);
  // No pulse: every coefficient, partial sum and share is 0.
  const FourierSeries empty = ComputeFourierSeries(PrepareSignal(SupportPoints{}), 2.0L, 5);
  EXPECT_EQ(PartialSum(empty, 0.3L), 0.0L);
  EXPECT_EQ(PartialPowerShare(empty, 0.0L), 0.0L);
  SamplePartialSum(empty, 0.0L, 0.01L, samples);
  EXPECT_EQ(*std::max_element(samples.begin(), samples.end()), 0.0);

  // N = 0: the mean, the area over the period.
  const PreparedSignal rectangle = PrepareSignal(PresetPoints(1));  // 1 V for 1 s
  const FourierSeries mean = ComputeFourierSeries(rectangle, 4.0L, 0);
  EXPECT_EQ(PartialSum(mean, 0.1L), 0.25L);
  SamplePartialSum(mean, 0.0L, 0.01L, samples);
  EXPECT_EQ(samples[37], 0.25);
  EXPECT_EQ(PartialPowerShare(mean, PulseEnergy(rectangle)), 0.25L);

  // Orders are held to 0 ... 200, periods raised to the pulse's length.
  EXPECT_EQ(ComputeFourierSeries(rectangle, 4.0L, 1000).order, kMaxSeriesOrder);
  EXPECT_EQ(ComputeFourierSeries(rectangle, 4.0L, -3).order, 0);
  EXPECT_EQ(ComputeFourierSeries(rectangle, 0.5L, 3).period, 1.0L);

  // A pulse of all zeros on the entered times but a spike of no width: no
  // energy, so no share, whatever the pull of the jumps adds to C_n.
  const PreparedSignal spike = PrepareSignal(MakePoints({-0.5L, 0, 0, 0, 0.5L}, {0, 0, 1, 0, 0}));
  EXPECT_EQ(PartialPowerShare(ComputeFourierSeries(spike, 2.0L, 10), PulseEnergy(spike)), 0.0L);
}

}  // namespace
}  // namespace spektralyse
