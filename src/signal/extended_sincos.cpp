#include "extended_sincos.h"

#include <array>
#include <atomic>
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

// The fast path for |x| <= kFastLimit, x87 only (unused elsewhere).
[[maybe_unused]] void X87SinCos(long double x, long double& sine, long double& cosine) {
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

// How far the fast path may stand from the C library's sincosl on the
// self-check's arguments: both are good to about a unit in the last place
// (glibc's is plain arithmetic, the same on every maker's x87 unit), and a
// precision control of 53 bits costs both 1e-18 and more.
constexpr long double kSelfCheckTolerance = 16 * std::numeric_limits<long double>::epsilon();

}  // namespace

bool FastSinCosHolds() {
  if constexpr (kX87LongDouble) {
    // One argument in each quadrant, and one that needs several turns.
    for (const long double x : {0.5L, 1.25L, 2.5L, -4.0L, 5.0L, 20.7L}) {
      long double sine = 0.0L;
      long double cosine = 0.0L;
      long double library_sine = 0.0L;
      long double library_cosine = 0.0L;
      X87SinCos(x, sine, cosine);
      sincosl(x, &library_sine, &library_cosine);
      if (!(std::fabs(sine - library_sine) <= kSelfCheckTolerance &&
            std::fabs(cosine - library_cosine) <= kSelfCheckTolerance)) {
        return false;
      }
    }
    return true;
  }
  return false;
}

void SinCosBy(bool fast, long double x, long double& sine, long double& cosine) {
  if constexpr (kX87LongDouble) {
    if (fast && std::fabs(x) <= kFastLimit) {  // false for NaN
      X87SinCos(x, sine, cosine);
      return;
    }
  }
  sincosl(x, &sine, &cosine);
}

namespace {

// Whether the fast path holds, checked at the first call under the control
// word the program computes with then. Atomic, as threads may share it.
enum class FastPath : unsigned char { kUnchecked, kHolds, kFails };
std::atomic<FastPath> fast_path{FastPath::kUnchecked};

// The first call, out of line so that the others pay only for the load.
[[gnu::noinline]] void CheckThenSinCos(long double x, long double& sine, long double& cosine) {
  const bool holds = FastSinCosHolds();
  fast_path.store(holds ? FastPath::kHolds : FastPath::kFails, std::memory_order_relaxed);
  SinCosBy(holds, x, sine, cosine);
}

}  // namespace

// Flattened: SinCosBy and the fast path inlined, as before the check.
[[gnu::flatten]] void ExtendedSinCos(long double x, long double& sine, long double& cosine) {
  const FastPath path = fast_path.load(std::memory_order_relaxed);
  if (path == FastPath::kUnchecked) {
    CheckThenSinCos(x, sine, cosine);
    return;
  }
  SinCosBy(path == FastPath::kHolds, x, sine, cosine);
}

}  // namespace spektralyse
