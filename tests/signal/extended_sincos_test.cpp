#include "extended_sincos.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "quad_reference.h"

namespace spektralyse {
namespace {

// Three units in the last place of results in [0.5, 1), whatever the width
// of long double: 3 * 2^-64 for x87's 80-bit type, 3 * 2^-113 for binary128.
constexpr long double kTolerance = 1.5L * std::numeric_limits<long double>::epsilon();

// Within a few units in the last place of a quadruple precision reference,
// over the arguments the plots use and beyond, including the neighbourhoods
// of the multiples of pi/2 where the reduction cancels.
TEST(ExtendedSinCosTest, AgreesWithQuadruplePrecision) {
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> wide(-2000.0, 2000.0);
  std::uniform_real_distribution<double> nudge(-1e-6, 1e-6);
  const long double half_pi = 1.570796326794896619231321691639751442L;
  for (int round = 0; round < 200000; ++round) {
    long double x = static_cast<long double>(wide(random)) * (round % 2 ? 1.0L : 0.02L);
    if (round % 5 == 0) x = std::nearbyint(x / half_pi) * half_pi + nudge(random);
    long double s = 0.0L;
    long double c = 0.0L;
    ExtendedSinCos(x, s, c);
    const Quad qx = x;
    ASSERT_LE(std::fabs(s - static_cast<long double>(QuadSin(qx))), kTolerance) << (double)x;
    ASSERT_LE(std::fabs(c - static_cast<long double>(QuadCos(qx))), kTolerance) << (double)x;
  }
}

TEST(ExtendedSinCosTest, SpecialArguments) {
  long double s = 1.0L;
  long double c = 0.0L;
  ExtendedSinCos(0.0L, s, c);
  EXPECT_EQ(s, 0.0L);
  EXPECT_EQ(c, 1.0L);
  ExtendedSinCos(1e300L, s, c);  // left to the C library
  long double ls = 0.0L;
  long double lc = 0.0L;
  sincosl(1e300L, &ls, &lc);
  EXPECT_EQ(s, ls);
  EXPECT_EQ(c, lc);
  ExtendedSinCos(NAN, s, c);
  EXPECT_TRUE(std::isnan(s) && std::isnan(c));
}

}  // namespace
}  // namespace spektralyse
