#pragma once

// The 16-point Gauss-Legendre rule in extended precision, for integrals of
// smooth functions over panels: exact for polynomials up to degree 31.

#include <array>

namespace spektralyse {

inline constexpr int kGaussPoints = 16;

struct GaussLegendreRule {
  std::array<long double, kGaussPoints> nodes{};    // in (-1, 1), ascending
  std::array<long double, kGaussPoints> weights{};  // summing to 2
};

// The rule, computed once (Newton's method on the Legendre polynomial, to
// the last place of the extended type).
const GaussLegendreRule& SixteenPointRule();

// The integral of f over [a, b] by the rule.
template <typename Function>
long double GaussLegendre(Function f, long double a, long double b) {
  const GaussLegendreRule& rule = SixteenPointRule();
  const long double middle = (a + b) / 2.0L;
  const long double half = (b - a) / 2.0L;
  long double sum = 0.0L;
  for (int i = 0; i < kGaussPoints; ++i) sum += rule.weights[i] * f(middle + half * rule.nodes[i]);
  return half * sum;
}

}  // namespace spektralyse
