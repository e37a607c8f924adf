// The exact digits against the C library's "%.*e", which rounds the exact
// binary value to nearest with ties to even: the same text for every value,
// over the whole range of the fast way and across its borders.

#include "decimal_digits.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "number_text.h"

namespace spektralyse {
namespace {

std::string Library(long double value, int significant) {
  char buffer[128];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value,
                                 std::chars_format::scientific, significant - 1)
                       .ptr;
  return std::string(buffer, end);
}

// The library's text in the program's form (E, sign, three digits).
std::string Expected(long double value, int significant) {
  std::string plain = Library(value, significant);
  const auto e = plain.find('e');
  std::string digits = plain.substr(e + 2);
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  return plain.substr(0, e) + 'E' + plain[e + 1] + digits;
}

TEST(DecimalDigitsTest, SameTextAsTheLibraryEverywhere) {
  std::mt19937_64 random(2026);
  std::uniform_real_distribution<double> decade(-12.0, 24.0);
  std::uniform_int_distribution<std::uint64_t> bits;
  int fast = 0;
  for (int round = 0; round < 300000; ++round) {
    // A random 64-bit significand at a random size, of either sign.
    const long double size = std::pow(10.0L, static_cast<long double>(decade(random)));
    long double value = std::ldexp(static_cast<long double>(bits(random) | (1ull << 63)), -63);
    value *= size * (round % 2 ? -1 : 1);
    const int significant = round % 3 == 0 ? 21 : 1 + static_cast<int>(round % 21);
    DecimalDigits digits;
    if (ExactDecimalDigits(value, significant, digits)) ++fast;
    ASSERT_EQ(FormatScientific(value, significant), Expected(value, significant))
        << static_cast<double>(value) << " to " << significant;
  }
  if (std::numeric_limits<long double>::digits == 64) {
    EXPECT_GT(fast, 200000);
  }
}

// Ties, carries into the next power of ten, and the borders of the fast way.
TEST(DecimalDigitsTest, TiesCarriesAndBorders) {
  const long double values[] = {0.5L,
                                2.5L,
                                0.125L,
                                1e-7L,
                                9.99999999999999999999e20L,
                                1e21L,
                                1e20L,
                                0.99999L,
                                1e-300L,
                                1.5e300L,
                                -0.0L,
                                9.9999995L,
                                123.5L,
                                0.000999999999999999999L};
  for (const long double value : values) {
    for (int significant : {1, 2, 3, 6, 7, 21}) {
      EXPECT_EQ(FormatScientific(value, significant), Expected(value, significant))
          << static_cast<double>(value) << " to " << significant;
    }
  }
}

}  // namespace
}  // namespace spektralyse
