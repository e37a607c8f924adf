#include "extended_sincos.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace spektralyse {
namespace {

// pi/2 in three pieces (Cody and Waite): the first two have 32 significant
// bits, so k * piece is exact for every k the fast path admits, and
// x - k * kHalfPi1 is exact as well.
constexpr long double kHalfPi1 = 0xc90fdaa2p-31L;
constexpr long double kHalfPi2 = 0x85a308d3p-65L;
constexpr long double kHalfPi3 = 0x98cc51701b839a25p-132L;
constexpr long double kTwoOverPi = 0.636619772367581343075535053490057448L;
constexpr long double kRoundingShift = 0x1.8p63L;

// Beyond this the quadrant count needs more bits than the exact products
// allow; such arguments are left to the C library.
constexpr long double kFastLimit = 1e6L;

// Taylor coefficients 1/n!, each rounded once to extended.
constexpr long double InverseFactorial(int n) {
  long double value = 1.0L;
  for (int k = 2; k <= n; ++k) value /= k;
  return value;
}

// Odd terms 1/3!, 1/5!, ... 1/19! and even terms 1/4!, 1/6!, ... 1/18!.
template <int First>
constexpr std::array<long double, 9> EveryOtherInverseFactorial() {
  std::array<long double, 9> table{};
  for (int i = 0; i < 9; ++i) table[i] = InverseFactorial(First + 2 * i);
  return table;
}
constexpr auto kSinTerms = EveryOtherInverseFactorial<3>();
constexpr auto kCosTerms = EveryOtherInverseFactorial<4>();

// Horner's scheme for t0 - z (t1 - z (t2 - ...)).
long double Alternating(const std::array<long double, 9>& terms, long double z) {
  long double p = terms[8];
  for (int i = 7; i >= 0; --i) p = terms[i] - z * p;
  return p;
}

// sin(r) and cos(r) for |r| <= pi/4. The first omitted terms, r^21/21! and
// r^20/20!, stay below 4e-21, a tenth of the last place near 1.
long double SinOfReduced(long double r, long double r2) {
  return r - r * r2 * Alternating(kSinTerms, r2);
}

long double CosOfReduced(long double r2) {
  // 1 - r^2/2 + r^4 (...), the leading terms added last.
  return 1.0L - (0.5L * r2 - r2 * r2 * Alternating(kCosTerms, r2));
}

// The fast path for |x| <= kFastLimit, x87 only.
void X87SinCos(long double x, long double& sine, long double& cosine) {
  // The nearest quadrant count, without a conversion to an integer type (on
  // x87 that switches the control word twice, which costs more than the
  // series): adding 1.5 * 2^63 leaves no fraction bits, so the sum is
  // rounded to a whole number, and its significand ends in the count.
  const long double shifted = x * kTwoOverPi + kRoundingShift;
  const long double kk = shifted - kRoundingShift;
  std::uint64_t significand = 0;
  std::memcpy(&significand, &shifted, sizeof significand);
  const unsigned k = static_cast<unsigned>(significand & 3u);
  const long double r = ((x - kk * kHalfPi1) - kk * kHalfPi2) - kk * kHalfPi3;
  const long double r2 = r * r;
  const long double s = SinOfReduced(r, r2);
  const long double c = CosOfReduced(r2);
  // Quadrant k: odd ones swap sine and cosine, then the signs follow k.
  const bool odd = (k & 1u) != 0;
  const long double base_sine = odd ? c : s;
  const long double base_cosine = odd ? s : c;
  sine = (k & 2u) != 0 ? -base_sine : base_sine;
  cosine = ((k + 1u) & 2u) != 0 ? -base_cosine : base_cosine;
}

// The fast path is built for x87's 80-bit type and for nothing else: the
// rounding shift 1.5 * 2^63 leaves no fraction bits only with a 64-bit
// significand, whose low bits come first in memory, and the pieces of pi/2
// and the series are sized for a result good to 2^-64. With binary128
// (aarch64) the count would be read from the wrong bits and the result would
// keep only about 64 of 113 bits; with a double long double the shift would
// round to multiples of 2^11. There the C library's sincosl is used: glibc's
// is good to about a unit in the last place for binary128, and is the double
// sincos where long double is double.
constexpr bool kX87LongDouble =
    std::numeric_limits<long double>::digits == 64 && std::endian::native == std::endian::little;

}  // namespace

void ExtendedSinCos(long double x, long double& sine, long double& cosine) {
  if constexpr (kX87LongDouble) {
    if (std::fabs(x) <= kFastLimit) {  // false for NaN
      X87SinCos(x, sine, cosine);
      return;
    }
  }
  sincosl(x, &sine, &cosine);
}

}  // namespace spektralyse
