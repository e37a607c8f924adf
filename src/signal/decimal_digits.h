#pragma once

// The significant decimal digits of an extended value, correctly rounded
// (to nearest, a tie to even, on the exact binary value), as the C library's
// "%.*e" gives them, but with one exact integer product instead of its
// general multi-precision arithmetic: the numbers behind the spectra are
// written with 21 digits by the thousand.

#include <cstdint>

namespace spektralyse {

struct DecimalDigits {
  char digits[40];  // '0' ... '9', not terminated
  int count = 0;
  int exponent = 0;  // the value is d1.d2 d3 ... x 10^exponent, d1 != 0
};

// Fills the digits of |value| (finite) to `significant` digits (1 ... 21)
// where the exact product fits 128 bits: 80-bit extended values from about
// 1e-7 to 1e21, and zero (all digits 0, exponent 0). False elsewhere, and
// for any other format of long double; the caller then takes the general
// way (real_chars.h).
bool ExactDecimalDigits(long double value, int significant, DecimalDigits& out);

}  // namespace spektralyse
