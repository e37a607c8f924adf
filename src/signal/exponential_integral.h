#pragma once

// The generalised exponential integrals E_n(z) = integral from 1 to infinity
// of exp(-z s) s^-n ds for n = 2, 3, 4 on the imaginary axis, z = j x. They
// give the energy of a spectrum above a frequency in closed form:
//   integral from W to infinity of exp(-j w d) w^-n dw = W^(1-n) E_n(j d W).

#include <complex>

namespace spektralyse {

struct ExponentialIntegrals {
  std::complex<long double> e2;
  std::complex<long double> e3;
  std::complex<long double> e4;
};

// E_2, E_3 and E_4 at z = j x, any real x, to about 1e-18 relative: the
// power series around 0 for |x| <= 4 (its largest term stays below 11, so
// it loses at most one digit), above that E_4 from its continued fraction
// and E_3, E_2 from the recurrence E_n = (exp(-z) - n E_(n+1)) / z, which
// shrinks errors where |z| > n.
ExponentialIntegrals ImaginaryExponentialIntegrals(long double x);

}  // namespace spektralyse
