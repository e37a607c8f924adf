// The exact decimal digits for binary formats other than the one long
// double has here: doubles against to_chars, which shows the narrower
// interval below a power of two (no 80-bit power of two needs it), and
// binary128, the browser's long double, against the quadruple-precision
// printf and strtod of the C library (libquadmath's on x86), without a
// browser or an emulated machine.

#include "exact_decimal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

#include "quad_reference.h"

namespace spektralyse {
namespace {

using Wide = unsigned __int128;

// A library's "d.ddde+XX" as digits without zeros at the end and exponent.
Decimal DigitsOf(const std::string& scientific) {
  const std::size_t e = scientific.find('e');
  Decimal decimal;
  for (const char c : scientific.substr(0, e)) {
    if (c != '.') decimal.digits += c;
  }
  decimal.exponent = std::stoi(scientific.substr(e + 1));
  decimal.digits.erase(decimal.digits.find_last_not_of('0') + 1);
  return decimal;
}

void ExpectEqual(const Decimal& actual, const Decimal& expected, const std::string& label) {
  EXPECT_EQ(actual.digits, expected.digits) << label;
  EXPECT_EQ(actual.exponent, expected.exponent) << label;
}

// The digits rounded to decimals + 1 significant ones.
Decimal Significant(const Decimal& exact, int decimals) {
  return RoundedAt(exact, exact.exponent - decimals);
}

// |value| of a double in the format's terms.
BinaryNumber DoubleNumber(double value) {
  constexpr int kLowestExponent = -1074;
  int power = 0;
  const double fraction = std::frexp(std::fabs(value), &power);
  BinaryNumber number;
  number.exponent = std::max(power - 53, kLowestExponent);
  number.significand = static_cast<Wide>(std::ldexp(fraction, power - number.exponent));
  number.closer_below = number.significand == Wide{1} << 52 && number.exponent > kLowestExponent;
  return number;
}

std::string DoubleText(double value, int decimals) {
  char text[64];
  return std::string(
      text,
      std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, decimals).ptr);
}

std::string ShortestDoubleText(double value) {
  char text[64];
  return std::string(
      text, std::to_chars(text, text + sizeof text, value, std::chars_format::scientific).ptr);
}

TEST(ExactDecimalTest, DoublesAsToCharsWritesThem) {
  std::mt19937_64 random(7);
  std::uniform_int_distribution<std::uint64_t> bits(1, 0x7fefffffffffffffull);
  for (int k = 0; k < 6000; ++k) {
    // Every power of two, then random doubles of the whole range.
    double value = std::ldexp(1.0, k - 1074);
    if (k >= 2098) {
      const std::uint64_t pattern = bits(random);
      std::memcpy(&value, &pattern, sizeof value);
    }
    const BinaryNumber number = DoubleNumber(value);
    const std::string label = ShortestDoubleText(value);
    ExpectEqual(ShortestDecimal(number), DigitsOf(label), label);
    const int decimals = k % 25;
    ExpectEqual(Significant(ExactDecimal(number), decimals), DigitsOf(DoubleText(value, decimals)),
                label + " to " + std::to_string(decimals));
  }
}

#if LDBL_MANT_DIG >= 113
std::string QuadText(Quad value, int decimals) {
  char text[128];
  std::snprintf(text, sizeof text, "%.*Le", decimals, value);
  return text;
}
Quad ReadQuad(const std::string& text) { return std::strtold(text.c_str(), nullptr); }
#else
std::string QuadText(Quad value, int decimals) {
  char text[128];
  quadmath_snprintf(text, sizeof text, "%.*Qe", decimals, value);
  return text;
}
Quad ReadQuad(const std::string& text) { return strtoflt128(text.c_str(), nullptr); }
#endif

// A positive binary128 number from its exponent field (0 for the
// subnormals) and its 112 fraction bits, as the number and as the type.
struct Binary128 {
  BinaryNumber number;
  Quad value;
};

Binary128 Binary128Of(int biased_exponent, Wide fraction) {
  constexpr int kBias = 16383;
  constexpr int kFractionBits = 112;
  Binary128 binary;
  binary.number.significand = biased_exponent == 0 ? fraction : fraction | Wide{1} << kFractionBits;
  binary.number.exponent = std::max(biased_exponent, 1) - kBias - kFractionBits;
  binary.number.closer_below = fraction == 0 && biased_exponent > 1;
  const Wide pattern = static_cast<Wide>(biased_exponent) << kFractionBits | fraction;
  static_assert(sizeof pattern == sizeof binary.value);
  std::memcpy(&binary.value, &pattern, sizeof pattern);
  return binary;
}

std::string DecimalText(const Decimal& decimal) {
  return decimal.digits.substr(0, 1) + "." + decimal.digits.substr(1) + "e" +
         std::to_string(decimal.exponent);
}

TEST(ExactDecimalTest, Binary128AsTheQuadrupleLibraryWritesAndReadsIt) {
  std::mt19937_64 random(11);
  std::uniform_int_distribution<std::uint64_t> bits;
  std::uniform_int_distribution<int> usual(16383 - 400, 16383 + 400);
  std::uniform_int_distribution<int> any(0, 32766);
  for (int k = 0; k < 1500; ++k) {
    const Wide fraction = k % 50 == 1 ? 0
                                      : (static_cast<Wide>(bits(random)) << 48 ^ bits(random)) &
                                            ((Wide{1} << 112) - 1);
    const int biased = k == 0 ? 0 : k == 2 ? 32766 : k % 20 == 0 ? any(random) : usual(random);
    const Binary128 binary = Binary128Of(biased, k == 0 ? 1 : fraction);
    const Decimal exact = ExactDecimal(binary.number);
    const std::string label = QuadText(binary.value, 40);
    for (const int decimals : {0, 3, 16, 20, 33, 40}) {
      ExpectEqual(Significant(exact, decimals), DigitsOf(QuadText(binary.value, decimals)),
                  label + " to " + std::to_string(decimals));
    }
    // The shortest text reads back, and none of fewer digits does: with
    // equal gaps to both neighbours, the first rounding that reads back is
    // the shortest text and the nearer of two.
    const Decimal shortest = ShortestDecimal(binary.number);
    ASSERT_TRUE(ReadQuad(DecimalText(shortest)) == binary.value) << label;
    int decimals = 0;
    while (ReadQuad(QuadText(binary.value, decimals)) != binary.value) ++decimals;
    if (binary.number.closer_below) {
      EXPECT_LE(shortest.digits.size(), static_cast<std::size_t>(decimals) + 1) << label;
    } else {
      ExpectEqual(shortest, Significant(exact, decimals), label);
    }
  }
}

}  // namespace
}  // namespace spektralyse
