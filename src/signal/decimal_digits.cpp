#include "decimal_digits.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace spektralyse {
namespace {

using Wide = unsigned __int128;

constexpr int kMaxSignificant = 21;
// 5^27 < 2^63: with a mantissa below 2^64 the product stays below 2^127.
constexpr int kMaxPowerOfFive = 27;

template <unsigned Base, int Count>
constexpr std::array<Wide, Count> Powers() {
  std::array<Wide, Count> powers{};
  Wide power = 1;
  for (int k = 0; k < Count; ++k) {
    powers[k] = power;
    power *= Base;
  }
  return powers;
}
constexpr auto kPowersOfFive = Powers<5, kMaxPowerOfFive + 1>();
constexpr auto kPowersOfTen = Powers<10, kMaxSignificant + 1>();
constexpr std::uint64_t kTenToTheTen = 10'000'000'000ull;

// The low `count` decimal digits of value, most significant first; the
// division by 10^10 splits it so that the digits come from 64-bit words.
// Like BitLength, used only where long double has 64 significant bits.
[[maybe_unused]] void WriteDigits(Wide value, int count, char* digits) {
  const auto low = static_cast<std::uint64_t>(value % kTenToTheTen);
  auto high = static_cast<std::uint64_t>(value / kTenToTheTen);
  auto rest = low;
  for (int k = count - 1; k >= 0; --k) {
    if (k == count - 11) rest = high;
    digits[k] = static_cast<char>('0' + rest % 10);
    rest /= 10;
  }
}

[[maybe_unused]] int BitLength(Wide value) {
  int bits = 0;
  while (value != 0) {
    value >>= 1;
    ++bits;
  }
  return bits;
}

}  // namespace

bool ExactDecimalDigits(long double value, int significant, DecimalDigits& out) {
  if constexpr (std::numeric_limits<long double>::digits != 64) {
    return false;
  } else {
    if (significant < 1 || significant > kMaxSignificant || !std::isfinite(value)) return false;
    if (value == 0.0L) {
      out.count = significant;
      std::fill_n(out.digits, significant, '0');
      out.exponent = 0;
      return true;
    }
    int binary_exponent = 0;
    const long double fraction = std::frexp(std::fabs(value), &binary_exponent);
    // |value| = mantissa x 2^e exactly: 64 bits hold the whole significand.
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    const int e = binary_exponent - 64;
    const Wide lowest = kPowersOfTen[significant - 1];
    const Wide highest = lowest * 10;
    // The decimal exponent from the logarithm, corrected below where it is
    // one off at a power of ten.
    int decimal_exponent = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    for (int attempt = 0; attempt < 3; ++attempt) {
      const int scale = significant - 1 - decimal_exponent;  // |value| x 10^scale
      if (scale < 0 || scale > kMaxPowerOfFive) return false;
      // |value| x 10^scale = mantissa x 5^scale x 2^(e + scale)
      const Wide product = static_cast<Wide>(mantissa) * kPowersOfFive[scale];
      const int shift = e + scale;
      Wide rounded = 0;
      if (shift >= 0) {
        if (BitLength(product) + shift > 127) return false;
        rounded = product << shift;
      } else {
        const int drop = -shift;
        if (drop >= 127) return false;
        const Wide whole = product >> drop;
        const Wide rest = product - (whole << drop);
        const Wide half = Wide{1} << (drop - 1);
        if (whole >= highest) {
          ++decimal_exponent;
          continue;
        }
        rounded = whole + ((rest > half || (rest == half && (whole & 1) != 0)) ? 1 : 0);
      }
      if (rounded < lowest) {
        --decimal_exponent;
        continue;
      }
      if (rounded >= highest) {
        if (shift >= 0) {
          ++decimal_exponent;
          continue;
        }
        // Rounded up to the next power of ten: 9.99...95 becomes 1.00...0.
        rounded = lowest;
        ++decimal_exponent;
      }
      out.count = significant;
      WriteDigits(rounded, significant, out.digits);
      out.exponent = decimal_exponent;
      return true;
    }
    return false;
  }
}

}  // namespace spektralyse
