/*
 * Pins rounding to the nearest integer with halves going to the even neighbour, first on chosen
 * values, then against nearbyintl, and finally for quotients of integers against the
 * floating-point version.
 */
#include "pixel_rounding.h"

#include <gtest/gtest.h>

#include <cmath>

namespace spektralyse {
namespace {

TEST(NearestTest, HalvesGoToTheEvenNeighbour) {
  struct Case {
    long double value;
    int expected;
  };
  for (const Case& c : {Case{91.5L, 92}, Case{274.5L, 274}, Case{0.5L, 0}, Case{1.5L, 2},
                        Case{-0.5L, 0}, Case{-1.5L, -2}, Case{-2.5L, -2}, Case{2.4999999L, 2},
                        Case{2.5000001L, 3}, Case{-7.75L, -8}}) {
    EXPECT_EQ(Nearest(c.value), c.expected) << static_cast<double>(c.value);
  }
}

// The pixel coordinates come from quotients of small integers; on that grid
// and just beside each half the rounding must be nearbyintl's exactly.
TEST(NearestTest, AgreesWithNearbyintOnQuotientsAndBesideHalves) {
  for (int numerator = -4000; numerator <= 4000; ++numerator) {
    for (const int denominator : {2, 3, 4, 7, 360, 1200}) {
      const long double q = static_cast<long double>(numerator) / denominator;
      // Steps to the adjacent representable value on either side: 0.5 must give 0, while the value
      // just above it gives 1.
      for (const long double v : {q, std::nextafterl(q, -1e9L), std::nextafterl(q, 1e9L)}) {
        ASSERT_EQ(Nearest(v), static_cast<int>(std::nearbyintl(v))) << static_cast<double>(v);
      }
    }
  }
}

TEST(NearestTest, IntegerQuotientsRoundAsTheirRealValue) {
  // Denominators start at 1 to keep the division defined. For 5 / 2 both sides must give 2, for 7
  // / 2 both give 4.
  for (long long den = 1; den <= 40; ++den) {
    for (long long num = -200; num <= 200; ++num) {
      ASSERT_EQ(NearestQuotient(num, den), Nearest(static_cast<long double>(num) / den))
          << num << " / " << den;
    }
  }
}

}  // namespace
}  // namespace spektralyse
