// U(f) against an independent evaluation in quadruple precision: the plain
// sums of sine and cosine differences scaled by slope / omega^2, whose
// cancellation costs nothing at 113 bits, on exactly the same computation
// times and voltages.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "presets.h"
#include "quad_reference.h"
#include "random_pulse.h"
#include "spectral_density.h"

namespace spektralyse {
namespace {

constexpr long double kTolerance = 1e-15L;  // V*s

struct QuadValue {
  Quad re = 0;
  Quad im = 0;
};

QuadValue QuadReference(const PreparedSignal& signal, long double omega_ld) {
  const Quad omega = omega_ld;
  QuadValue sum;
  for (int i = 1; i < signal.count; ++i) {
    const Quad t1 = signal.t_calc[i];
    const Quad t2 = signal.t_calc[i + 1];
    if (t1 == t2) continue;  // no width, no area
    const Quad b = (Quad(signal.u[i + 1]) - Quad(signal.u[i])) / (t2 - t1);
    const Quad a = Quad(signal.u[i]) - b * t1;
    const Quad s1 = QuadSin(omega * t1), s2 = QuadSin(omega * t2);
    const Quad c1 = QuadCos(omega * t1), c2 = QuadCos(omega * t2);
    sum.re += (s2 - s1) * (a / omega);
    sum.im += (c2 - c1) * (a / omega);
    sum.re += ((c2 - c1) + s2 * (omega * t2) - s1 * (omega * t1)) * (b / (omega * omega));
    sum.im += ((s1 - s2) + c2 * (omega * t2) - c1 * (omega * t1)) * (b / (omega * omega));
  }
  return sum;
}

// Every frequency a redraw asks for: the 1201 samples of each f_max and the
// line frequencies n / T of each period.
std::vector<long double> RedrawFrequencies() {
  std::vector<long double> frequencies;
  for (long double f_max : {0.25L, 0.5L, 1.0L, 2.0L, 5.0L}) {
    for (int i = -200; i <= 1000; ++i) frequencies.push_back(i * f_max * 0.001L);
  }
  for (long double period : {2.0L, 2.5L, 3.0L, 3.5L, 4.0L, 5.0L, 6.0L, 8.0L, 10.0L}) {
    for (int n = -10; n <= 50; ++n) frequencies.push_back(n * (1.0L / period));
  }
  return frequencies;
}

void ExpectAgreesWithReference(const PreparedSignal& signal, const std::string& what) {
  static const std::vector<long double> frequencies = RedrawFrequencies();
  for (long double f : frequencies) {
    const long double omega = AngularFrequency(f);
    if (std::fabs(omega) < 1e-10L) continue;  // the area branch, tested on its own
    const std::complex<long double> value = SpectralDensity(signal, omega);
    const QuadValue reference = QuadReference(signal, omega);
    ASSERT_LE(std::fabs(value.real() - static_cast<long double>(reference.re)), kTolerance)
        << what << " at f = " << static_cast<double>(f);
    ASSERT_LE(std::fabs(value.imag() - static_cast<long double>(reference.im)), kTolerance)
        << what << " at f = " << static_cast<double>(f);
  }
}

TEST(SpectralDensityReferenceTest, EveryPresetAtEveryRedrawFrequency) {
  for (int index = 0; index < kPresetCount; ++index) {
    ExpectAgreesWithReference(PrepareSignal(PresetPoints(index)),
                              "preset " + std::to_string(index));
  }
}

TEST(SpectralDensityReferenceTest, RandomSignalsWithJumps) {
  std::mt19937_64 random(20261215);
  for (int round = 0; round < 24; ++round) {
    ExpectAgreesWithReference(RandomPulse(random), "random signal " + std::to_string(round));
  }
}

// The lowest sample the plots ask for, next to a jump: where the plain sums
// in extended precision lose the most.
TEST(SpectralDensityReferenceTest, LowestSampleNextToAJump) {
  const PreparedSignal signal = PrepareSignal(PresetPoints(12));  // jumps at t = 0 and 1 s
  const long double omega = AngularFrequency(0.25L * 0.001L);
  const std::complex<long double> value = SpectralDensity(signal, omega);
  const QuadValue reference = QuadReference(signal, omega);
  EXPECT_NEAR(value.real(), static_cast<long double>(reference.re), kTolerance);
  EXPECT_NEAR(value.imag(), static_cast<long double>(reference.im), kTolerance);
}

}  // namespace
}  // namespace spektralyse
