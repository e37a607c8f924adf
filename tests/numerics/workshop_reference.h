#pragma once

// Reference values for the workshop's numbers, computed apart from the code
// under test and in quadruple precision (quad_reference.h): straight from
// the definitions, by plain sums that would be too slow for the program.

#include <random>
#include <vector>

#include "quad_reference.h"
#include "random_pulse.h"
#include "support_points.h"

namespace spektralyse {

struct QuadComplex {
  Quad re = 0;
  Quad im = 0;
};

Quad QuadPi();

// U at the angular frequency omega, on the computation times: per segment
// the integral of (a + b t) exp(-j omega t), whose cancellation for short
// segments costs nothing at 113 bits; the area at omega = 0.
QuadComplex QuadSpectralDensity(const PreparedSignal& signal, Quad omega);

// C_n = U(n / T) / T for n = 0 ... order.
std::vector<QuadComplex> QuadCoefficients(const PreparedSignal& signal, Quad period, int order);

struct QuadPartialSum {
  Quad value = 0;      // V
  Quad slope = 0;      // V/s
  Quad curvature = 0;  // V/s^2
};

// s_N(t) and its derivatives from the coefficients C_0 ... C_N.
QuadPartialSum QuadPartialSumAt(const std::vector<QuadComplex>& coefficients, Quad period, Quad t);

// E on the entered times: the integral of the square of each line.
Quad QuadEnergy(const PreparedSignal& signal);

// |value - reference| / |reference|, or |value| where the reference is 0.
long double RelativeError(long double value, Quad reference);

}  // namespace spektralyse
