#include "exponential_integral.h"

#include <cmath>
#include <limits>

#include "extended_sincos.h"

namespace spektralyse {
namespace {

using Complex = std::complex<long double>;

constexpr long double kEulerGamma = 0.577215664901532860606512090082402431L;
constexpr long double kHalfPi = 1.570796326794896619231321691639751442L;
constexpr long double kEpsilon = std::numeric_limits<long double>::epsilon();
constexpr long double kSeriesLimit = 4.0L;
// Terms below this no longer change the sums, which stay above 0.1 for |x| <= 4.
constexpr long double kTermLimit = kEpsilon / 1000.0L;
constexpr int kMaximumTerms = 200;  // the series needs about 40 at |x| = 4

// (a + j b) (c + j d) and 1 / (c + j d) written out: std::complex calls a
// library routine for each that also handles infinities.
Complex Times(Complex p, Complex q) {
  return {p.real() * q.real() - p.imag() * q.imag(), p.real() * q.imag() + p.imag() * q.real()};
}

Complex Inverse(Complex q) {
  const long double scale = 1.0L / (q.real() * q.real() + q.imag() * q.imag());
  return {q.real() * scale, -q.imag() * scale};
}

// For x > 0 (A&S 5.1.12):
//   E_n(z) = (-z)^(n-1) / (n-1)! (psi(n) - ln z) - sum over m != n-1 of (-z)^m / ((m-n+1) m!),
// with psi(n) = -gamma + 1 + 1/2 + ... + 1/(n-1) and ln z = ln x + j pi/2.
ExponentialIntegrals Series(long double x) {
  const Complex z(0.0L, x);
  const Complex log_z(std::log(x), kHalfPi);
  Complex sums[3] = {};     // for n = 2, 3, 4
  Complex leading[3] = {};  // (-z)^(n-1) / (n-1)!
  Complex term(1.0L);       // (-z)^m / m!
  for (int m = 0; m < kMaximumTerms; ++m) {
    if (m > 0) term = Times(term, -z / static_cast<long double>(m));
    for (int n = 2; n <= 4; ++n) {
      if (m == n - 1) {
        leading[n - 2] = term;
      } else {
        sums[n - 2] -= term / static_cast<long double>(m - n + 1);
      }
    }
    if (m > 4 && std::abs(term) < kTermLimit) break;
  }
  long double psi = -kEulerGamma;
  ExponentialIntegrals result;
  Complex* out[3] = {&result.e2, &result.e3, &result.e4};
  for (int n = 2; n <= 4; ++n) {
    psi += 1.0L / (n - 1);
    *out[n - 2] = Times(leading[n - 2], psi - log_z) + sums[n - 2];
  }
  return result;
}

// For x > 4: the continued fraction of E_4 by the modified Lentz method
// (A&S 5.1.22), E_n(z) = exp(-z) / (z + n - 1 n / (z + n + 2 - 2 (n + 1) / (z + n + 4 - ...))).
ExponentialIntegrals ContinuedFraction(long double x) {
  constexpr int n = 4;
  constexpr long double kTiny = 1e-30L;  // Lentz's stand-in for a zero denominator
  constexpr int kMaximumSteps = 1000;    // about 90 at x = 4, fewer beyond
  const Complex z(0.0L, x);
  Complex b = z + static_cast<long double>(n);
  Complex c(1.0L / kTiny);
  Complex d = Inverse(b);
  Complex h = d;
  for (int i = 1; i < kMaximumSteps; ++i) {
    const long double a = -static_cast<long double>(i) * (n - 1 + i);
    b += 2.0L;
    d = Inverse(a * d + b);
    c = b + a * Inverse(c);
    const Complex delta = Times(c, d);
    h = Times(h, delta);
    if (std::abs(delta - 1.0L) <= 2.0L * kEpsilon) break;
  }
  long double sine = 0.0L;
  long double cosine = 0.0L;
  ExtendedSinCos(x, sine, cosine);
  const Complex exp_minus_z(cosine, -sine);
  ExponentialIntegrals result;
  result.e4 = Times(h, exp_minus_z);
  const Complex inverse_z = Inverse(z);
  result.e3 = Times(exp_minus_z - 3.0L * result.e4, inverse_z);
  result.e2 = Times(exp_minus_z - 2.0L * result.e3, inverse_z);
  return result;
}

}  // namespace

ExponentialIntegrals ImaginaryExponentialIntegrals(long double x) {
  if (x == 0.0L) return {Complex(1.0L), Complex(0.5L), Complex(1.0L / 3.0L)};
  const long double magnitude = std::fabs(x);
  ExponentialIntegrals result =
      magnitude <= kSeriesLimit ? Series(magnitude) : ContinuedFraction(magnitude);
  if (x < 0.0L) {  // E_n(conj z) = conj E_n(z)
    result.e2 = std::conj(result.e2);
    result.e3 = std::conj(result.e3);
    result.e4 = std::conj(result.e4);
  }
  return result;
}

}  // namespace spektralyse
