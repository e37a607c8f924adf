#pragma once

// The exact decimal value of a binary floating-point number, its correct
// rounding to a decimal place and its shortest text that reads back to it,
// with integer arithmetic alone and for every long double format (x87's
// 80 bits, binary128). real_chars writes its texts from these where the
// standard library has none for long double; the C library's printf is no
// way there, as the WebAssembly build's writes a long double as a double.

#include <string>

namespace spektralyse {

// The magnitude significand x 2^exponent of a finite number of some
// binary format.
struct BinaryNumber {
  unsigned __int128 significand = 0;
  int exponent = 0;  // that of the format's step at this number
  // A power of two above the smallest normal number: the next smaller
  // number of the format lies half a step below, the next larger a step above.
  bool closer_below = false;
};

// |value| (finite) in its format's terms: long double's or double's.
BinaryNumber BinaryOf(long double value);
BinaryNumber BinaryOf(double value);

// A nonnegative decimal number d1.d2 d3 ... x 10^exponent.
struct Decimal {
  std::string digits;  // first and last not '0'; empty for zero
  int exponent = 0;    // 0 for zero
};

// The number's exact value: every binary fraction has a finite decimal one.
Decimal ExactDecimal(const BinaryNumber& number);

// The multiple of 10^place nearest to exact, a tie to the even one.
Decimal RoundedAt(const Decimal& exact, int place);

// The fewest significant digits that read back to the number (nonzero)
// under rounding to nearest, ties to even; of two such, the nearer to it,
// a tie to the even one.
Decimal ShortestDecimal(const BinaryNumber& number);

}  // namespace spektralyse
