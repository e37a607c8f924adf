#include "extended_sincos.h"

#include <gtest/gtest.h>

#include <algorithm>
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

#if defined(__x86_64__)
// The x87 precision control set to 53 bits for the scope, as a library or
// another system's default may leave it, and restored afterwards.
class X87PrecisionOf53Bits {
 public:
  X87PrecisionOf53Bits() {
    asm volatile("fnstcw %0" : "=m"(saved_));
    const unsigned short reduced = static_cast<unsigned short>((saved_ & ~0x300u) | 0x200u);
    asm volatile("fldcw %0" : : "m"(reduced) : "memory");
  }
  ~X87PrecisionOf53Bits() { asm volatile("fldcw %0" : : "m"(saved_) : "memory"); }
  X87PrecisionOf53Bits(const X87PrecisionOf53Bits&) = delete;
  X87PrecisionOf53Bits& operator=(const X87PrecisionOf53Bits&) = delete;

 private:
  unsigned short saved_ = 0;
};

// With 53 bits the fast path's quadrant count and series go wrong; the
// self-check sees it and chooses the C library's sincosl, which stays right
// to the precision left: its own arithmetic is rounded to 53 bits as well,
// so a few units of double's epsilon.
TEST(ExtendedSinCosTest, FallsBackWhenX87RoundsTo53Bits) {
  ASSERT_TRUE(FastSinCosHolds());  // under the full precision a process starts with
  constexpr long double kLibraryTolerance = 4 * std::numeric_limits<double>::epsilon();
  std::mt19937_64 random(11);
  std::uniform_real_distribution<double> wide(-2000.0, 2000.0);
  long double worst_fast = 0.0L;
  {
    const X87PrecisionOf53Bits reduced;
    const bool fast = FastSinCosHolds();
    EXPECT_FALSE(fast);
    for (int round = 0; round < 2000; ++round) {
      const long double x = wide(random);
      const Quad qx = x;
      const long double expected_sine = static_cast<long double>(QuadSin(qx));
      const long double expected_cosine = static_cast<long double>(QuadCos(qx));
      long double s = 0.0L;
      long double c = 0.0L;
      SinCosBy(fast, x, s, c);
      ASSERT_LE(std::fabs(s - expected_sine), kLibraryTolerance) << static_cast<double>(x);
      ASSERT_LE(std::fabs(c - expected_cosine), kLibraryTolerance) << static_cast<double>(x);
      SinCosBy(true, x, s, c);
      worst_fast =
          std::max({worst_fast, std::fabs(s - expected_sine), std::fabs(c - expected_cosine)});
    }
  }
  EXPECT_GT(worst_fast, 1e-3L);    // what the check prevents
  EXPECT_TRUE(FastSinCosHolds());  // the control word restored
}
#endif

}  // namespace
}  // namespace spektralyse
