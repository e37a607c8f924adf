// The energy bandwidths B_90 and B_99 against references computed from the
// definition: the rectangle's from the closed form of the integral of
// sinc^2 through the sine integral, random pulses' by summing |U(f)|^2 on
// Gauss-Legendre panels in quadruple precision and bisecting.

#include "bandwidth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <vector>

#include "points_builder.h"
#include "presets.h"
#include "pulse_energy.h"
#include "workshop_reference.h"

namespace spektralyse {
namespace {

constexpr long double kRelativeTolerance = 1e-9L;
constexpr int kBisections = 120;  // beyond the 113 bits of the reference

struct QuadRule {
  std::vector<Quad> nodes;
  std::vector<Quad> weights;
};

// The m-point Gauss-Legendre rule: roots of P_m by Newton's method from the
// usual first guesses, in quadruple precision.
QuadRule GaussLegendreRule(int m) {
  QuadRule rule;
  const long double pi = 3.14159265358979323846L;
  for (int i = 0; i < m; ++i) {
    Quad x = std::cos(pi * (i + 0.75L) / (m + 0.5L));
    Quad derivative = 1;
    for (int step = 0; step < 8; ++step) {
      Quad previous = 1, current = x;
      for (int k = 2; k <= m; ++k) {
        const Quad next = ((2 * k - 1) * x * current - (k - 1) * previous) / k;
        previous = current;
        current = next;
      }
      derivative = m * (x * current - previous) / (x * x - 1);
      x -= current / derivative;
    }
    rule.nodes.push_back(x);
    rule.weights.push_back(2 / ((1 - x * x) * derivative * derivative));
  }
  return rule;
}

template <typename Function>
Quad Integrate(Function f, Quad a, Quad b, const QuadRule& rule) {
  const Quad middle = (a + b) / 2, half = (b - a) / 2;
  Quad sum = 0;
  for (std::size_t i = 0; i < rule.nodes.size(); ++i) {
    sum += rule.weights[i] * f(middle + half * rule.nodes[i]);
  }
  return half * sum;
}

// The smallest B at which the integral of `density` from 0 reaches
// `target`, by panels of `width` and bisection inside the last one.
template <typename Density>
Quad ReferenceBandwidth(Density density, Quad width, Quad target, const QuadRule& rule) {
  Quad cumulative = 0;
  for (int j = 0;; ++j) {
    const Quad a = width * j, b = a + width;
    const Quad panel = Integrate(density, a, b, rule);
    if (cumulative + panel < target) {
      cumulative += panel;
      continue;
    }
    Quad low = a, high = b;
    for (int i = 0; i < kBisections; ++i) {
      const Quad middle = (low + high) / 2;
      (cumulative + Integrate(density, a, middle, rule) >= target ? high : low) = middle;
    }
    return high;
  }
}

// The unit rectangle, |U(f)| = |sinc(pi f)|, whose energy below B is
//   (2 / pi) (Si(2 pi B) - sin^2(pi B) / (pi B)).
TEST(BandwidthTest, RectangleAgreesWithTheSineIntegral) {
  const QuadRule rule = GaussLegendreRule(20);
  const Quad pi = QuadPi();
  const auto sinc = [](Quad x) { return QuadSin(x) / x; };
  const auto energy_below = [&](Quad b) {
    // Si on panels of width 1, each far within the rule's precision.
    Quad si = 0;
    const Quad x = 2 * pi * b;
    const int whole = static_cast<int>(static_cast<long double>(x));
    for (int j = 0; j < whole; ++j) si += Integrate(sinc, j, j + 1, rule);
    si += Integrate(sinc, whole, x, rule);
    const Quad s = QuadSin(pi * b);
    return 2 / pi * (si - s * s / (pi * b));
  };
  const PreparedSignal rectangle = PrepareSignal(PresetPoints(1));  // 1 V from -0.5 to 0.5 s
  for (const long double share : {kBandwidthShareNarrow, kBandwidthShareWide}) {
    Quad low = Quad(1) / 1000, high = 20;
    for (int i = 0; i < kBisections; ++i) {
      const Quad middle = (low + high) / 2;
      (energy_below(middle) >= Quad(share) ? high : low) = middle;
    }
    const long double error = RelativeError(EnergyBandwidth(rectangle, share), high);
    std::printf("rectangle: B for p = %.2Lf is %.15Lg Hz, relative error %.3Lg\n", share,
                static_cast<long double>(high), error);
    EXPECT_LE(error, kRelativeTolerance) << share;
  }
}

// Random pulses, against the definition on the curve the energy is taken on:
// the entered times, on which a jump is a vertical edge (a segment of no
// width, which the reference density skips).
TEST(BandwidthTest, RandomPulsesAgreeWithTheDefinition) {
  const QuadRule rule = GaussLegendreRule(24);
  std::mt19937_64 random(20260304);
  long double worst = 0.0L;
  for (int round = 0; round < 16; ++round) {
    const PreparedSignal signal = RandomPulse(random);
    const Quad energy = QuadEnergy(signal);
    if (energy == 0) continue;
    PreparedSignal curve = signal;
    curve.t_calc = signal.t;
    const auto density = [&curve](Quad f) {
      const QuadComplex u = QuadSpectralDensity(curve, 2 * QuadPi() * f);
      return 2 * (u.re * u.re + u.im * u.im);
    };
    // |U|^2 oscillates on the scale 1 / L; the rule is exact far beyond it.
    const Quad width = 1 / (Quad(signal.t[signal.count]) - Quad(signal.t[1]));
    for (const long double share : {kBandwidthShareNarrow, kBandwidthShareWide}) {
      const Quad expected = ReferenceBandwidth(density, width, Quad(share) * energy, rule);
      const long double error = RelativeError(EnergyBandwidth(signal, share), expected);
      worst = std::max(worst, error);
      EXPECT_LE(error, kRelativeTolerance) << "round " << round << ", p = " << share;
    }
  }
  std::printf("worst relative error of B_90 and B_99: %.3Lg\n", worst);
}

TEST(BandwidthTest, DegenerateCases) {
  // No energy: no bandwidth.
  EXPECT_EQ(EnergyBandwidth(PrepareSignal(SupportPoints{}), 0.9L), 0.0L);
  EXPECT_EQ(EnergyBandwidth(PrepareSignal(MakePoints({-1, 1}, {0, 0})), 0.9L), 0.0L);
  EXPECT_EQ(
      EnergyBandwidth(PrepareSignal(MakePoints({-0.5L, 0, 0, 0, 0.5L}, {0, 0, 1, 0, 0})), 0.99L),
      0.0L);
  // Shares outside (0, 1): nothing, or everything, which a finite band never holds.
  const PreparedSignal triangle = PrepareSignal(PresetPoints(9));
  EXPECT_EQ(EnergyBandwidth(triangle, 0.0L), 0.0L);
  EXPECT_EQ(EnergyBandwidth(triangle, 1.0L), std::numeric_limits<long double>::infinity());
}

}  // namespace
}  // namespace spektralyse
