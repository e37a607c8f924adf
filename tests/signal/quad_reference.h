#pragma once

// The type the accuracy tests compute their reference values in: at least
// quadruple precision (113 significand bits), so that the reference's own
// rounding lies far below every bound the tests check. Where long double is
// narrower (x87's 80-bit type) that is GCC's __float128 with libquadmath's
// sine and cosine; where long double is itself binary128 (aarch64) there is
// no __float128 and no libquadmath, and long double is the reference.

#include <cfloat>
#include <cmath>

#if LDBL_MANT_DIG < 113 && defined(__SIZEOF_FLOAT128__)
#include <quadmath.h>
#endif

namespace spektralyse {

#if LDBL_MANT_DIG >= 113
using Quad = long double;
inline Quad QuadSin(Quad x) { return sinl(x); }
inline Quad QuadCos(Quad x) { return cosl(x); }
#elif defined(__SIZEOF_FLOAT128__)
using Quad = __float128;
inline Quad QuadSin(Quad x) { return sinq(x); }
inline Quad QuadCos(Quad x) { return cosq(x); }
#else
#error "no floating-point type of quadruple precision for the reference values"
#endif

}  // namespace spektralyse
