// The streaming thinning: its envelopes bound every sample dropped however
// far its tolerance grew, jumps and plateaus stay exact, and no part of a
// long record is lost.

#include "sample_thinning.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "segment_distance.h"

namespace spektralyse {
namespace {

struct Record {
  std::vector<double> t;
  std::vector<double> u;
};

// The record thinned with the cap given, which it must reach.
ThinnedCurve Thinned(const Record& record, std::size_t cap) {
  SampleThinning thinning(cap);
  for (std::size_t k = 0; k < record.t.size(); ++k) thinning.Add(record.t[k], record.u[k]);
  EXPECT_EQ(thinning.Samples(), record.t.size());
  EXPECT_GT(thinning.Tolerance(), 0.0);
  return thinning.Curve();
}

// Noise on a sine, with a jump (two samples at one time) every 997 samples
// and a plateau of one voltage every 1,500.
Record NoisyRecord(std::size_t n, double noise_amplitude, unsigned seed) {
  std::mt19937 random(seed);
  std::normal_distribution<double> noise;
  Record record;
  for (std::size_t k = 0; k < n; ++k) {
    double t = k * 1e-4;
    if (k % 997 == 1) t = record.t.back();
    record.t.push_back(t);
    record.u.push_back((k / 1500) % 3 == 2 ? 0.25
                                           : std::sin(40.0 * t) + noise_amplitude * noise(random));
  }
  return record;
}

struct EnvelopeCase {
  const char* name;
  std::size_t samples;
  double noise;
  std::size_t cap;
};

class SampleThinningEnvelopes : public testing::TestWithParam<EnvelopeCase> {};

TEST_P(SampleThinningEnvelopes, BoundEveryDroppedSample) {
  const EnvelopeCase& c = GetParam();
  const Record record = NoisyRecord(c.samples, c.noise, 5);
  const ThinnedCurve curve = Thinned(record, c.cap);
  ASSERT_LE(curve.size(), c.cap);
  ASSERT_EQ(curve.envelope.size() + 1, curve.size());
  EXPECT_EQ(curve.sample.front(), 0u);
  EXPECT_EQ(curve.sample.back(), c.samples - 1);
  for (std::size_t k = 0; k + 1 < curve.size(); ++k) {
    const std::size_t a = curve.sample[k];
    const std::size_t b = curve.sample[k + 1];
    ASSERT_LT(a, b);
    ASSERT_EQ(curve.t[k], record.t[a]);
    ASSERT_EQ(curve.u[k], record.u[a]);
    for (std::size_t j = a + 1; j < b; ++j) {
      const double distance = DistanceFromSegment(record.t[a], record.u[a], record.t[b],
                                                  record.u[b], record.t[j], record.u[j]);
      // Honest up to the rounding of the voltages.
      ASSERT_LE(distance, curve.envelope[k] + 1e-12) << "sample " << j;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Records, SampleThinningEnvelopes,
                         testing::Values(EnvelopeCase{"GrowingRarely", 40000, 0.01, 16384},
                                         EnvelopeCase{"GrowingOnce", 30000, 0.0, 1024},
                                         EnvelopeCase{"GrowingOften", 100000, 0.05, 64},
                                         EnvelopeCase{"AtTheLeastCap", 20000, 0.2,
                                                      SampleThinning::kLeastCap}),
                         [](const auto& info) { return std::string(info.param.name); });

// After noise has made the tolerance grow, a staircase of plateaus, each
// ending at the time the next begins, keeps exactly the two samples of
// every jump, each segment from the first jump on exact.
TEST(SampleThinning, JumpsAndPlateausStayExact) {
  Record record = NoisyRecord(20000, 0.01, 9);
  const std::size_t stairs_from = record.t.size();
  for (int step = 0; step < 10; ++step) {
    for (int k = 0; k < 1000; ++k) {
      record.t.push_back(3.0 + step + k / 999.0);
      record.u.push_back(0.5 * (step % 4));
    }
  }
  const ThinnedCurve curve = Thinned(record, 256);
  std::vector<std::size_t> kept;
  std::vector<double> envelopes;
  for (std::size_t k = 0; k < curve.size(); ++k) {
    // The first plateau's start may go with the noise before it.
    if (curve.sample[k] < stairs_from + 999) continue;
    kept.push_back(curve.sample[k] - stairs_from);
    if (kept.size() > 1) envelopes.push_back(curve.envelope[k - 1]);
  }
  std::vector<std::size_t> jumps;
  for (std::size_t step = 1; step < 10; ++step) {
    jumps.push_back(step * 1000 - 1);
    jumps.push_back(step * 1000);
  }
  jumps.push_back(9999);
  EXPECT_EQ(kept, jumps);
  EXPECT_EQ(envelopes, std::vector<double>(jumps.size() - 1, 0.0));
}

// 40 cycles of a noisy pulse train, 10^6 samples: every pulse and every gap
// has candidates on its level, to the record's last sample.
TEST(SampleThinning, KeepsEveryCycleOfALongRecord) {
  constexpr int kCycles = 40;
  constexpr int kPerCycle = 25000;
  std::mt19937 random(4);
  std::normal_distribution<double> noise(0.0, 0.02);
  SampleThinning thinning;
  const auto pulse_at = [](int k) { return k % kPerCycle >= 10000 && k % kPerCycle < 20000; };
  for (int k = 0; k < kCycles * kPerCycle; ++k)
    thinning.Add(k * 1e-6, (pulse_at(k) ? 0.8 : 0.0) + noise(random));
  const ThinnedCurve curve = thinning.Curve();
  EXPECT_GT(thinning.Tolerance(), 0.0);
  EXPECT_EQ(curve.sample.back(), static_cast<std::size_t>(kCycles * kPerCycle - 1));
  std::vector<int> pulses(kCycles, 0);
  std::vector<int> gaps(kCycles, 0);
  for (std::size_t k = 0; k < curve.size(); ++k) {
    const auto sample = static_cast<int>(curve.sample[k]);
    const int cycle = sample / kPerCycle;
    if (pulse_at(sample) && curve.u[k] > 0.6) ++pulses[cycle];
    if (!pulse_at(sample) && curve.u[k] < 0.2) ++gaps[cycle];
  }
  for (int cycle = 0; cycle < kCycles; ++cycle) {
    EXPECT_GE(pulses[cycle], 2) << "cycle " << cycle;
    EXPECT_GE(gaps[cycle], 2) << "cycle " << cycle;
  }
}

}  // namespace
}  // namespace spektralyse
