#pragma once

// Phases given in turns (whole periods): the series evaluate
// exp(j 2 pi x) for x = t / T, and the reduction to the nearest whole turn
// happens before the factor 2 pi, where it is exact.

namespace spektralyse {

inline constexpr long double kTwoPi = 6.283185307179586476925286766559005768L;

struct UnitPhasor {
  long double re = 1.0L;  // cos(2 pi x)
  long double im = 0.0L;  // sin(2 pi x)
};

// exp(j 2 pi x), to a few units in the last place of the extended type.
UnitPhasor PhasorOfTurns(long double x);

// The product of two phasors, written out: std::complex's product goes
// through a library call that checks for infinities, several times slower.
inline UnitPhasor operator*(UnitPhasor a, UnitPhasor b) {
  return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}

}  // namespace spektralyse
