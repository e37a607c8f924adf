#include "exact_decimal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace spektralyse {
namespace {

using Wide = unsigned __int128;

// A natural number in base 10^9, the least significant limb first: the
// decimal digits come straight from its limbs.
using Limbs = std::vector<std::uint32_t>;
constexpr std::uint32_t kLimbBase = 1'000'000'000;
constexpr int kLimbDigits = 9;
// The most factors of two and of five that keep limb x factor + carry
// within 64 bits.
constexpr int kTwosAtOnce = 32;
constexpr int kFivesAtOnce = 13;

void MultiplyBy(Limbs& number, std::uint64_t factor) {
  std::uint64_t carry = 0;
  for (std::uint32_t& limb : number) {
    const std::uint64_t product = limb * factor + carry;
    limb = static_cast<std::uint32_t>(product % kLimbBase);
    carry = product / kLimbBase;
  }
  for (; carry != 0; carry /= kLimbBase) {
    number.push_back(static_cast<std::uint32_t>(carry % kLimbBase));
  }
}

std::uint64_t PowerOfFive(int count) {
  std::uint64_t power = 1;
  for (int k = 0; k < count; ++k) power *= 5;
  return power;
}

void AppendLimb(std::string& digits, std::uint32_t limb) {
  char block[kLimbDigits];
  for (int k = kLimbDigits - 1; k >= 0; --k, limb /= 10) {
    block[k] = static_cast<char>('0' + limb % 10);
  }
  digits.append(block, kLimbDigits);
}

void TrimZeros(Decimal& decimal) {
  const auto last = decimal.digits.find_last_not_of('0');
  decimal.digits.resize(last == std::string::npos ? 0 : last + 1);
  if (decimal.digits.empty()) decimal.exponent = 0;
}

// significand x 2^exponent exactly: below the point, that is
// significand x 5^-exponent with the point -exponent digits from the right.
Decimal Expanded(Wide significand, int exponent) {
  if (significand == 0) return {};
  Limbs number;
  for (; significand != 0; significand /= kLimbBase) {
    number.push_back(static_cast<std::uint32_t>(significand % kLimbBase));
  }
  for (int twos = exponent; twos > 0; twos -= kTwosAtOnce) {
    MultiplyBy(number, std::uint64_t{1} << std::min(twos, kTwosAtOnce));
  }
  for (int fives = -exponent; fives > 0; fives -= kFivesAtOnce) {
    MultiplyBy(number, PowerOfFive(std::min(fives, kFivesAtOnce)));
  }
  Decimal decimal;
  decimal.digits = std::to_string(number.back());
  decimal.digits.reserve(decimal.digits.size() + kLimbDigits * (number.size() - 1));
  for (auto limb = number.rbegin() + 1; limb != number.rend(); ++limb) {
    AppendLimb(decimal.digits, *limb);
  }
  decimal.exponent = static_cast<int>(decimal.digits.size()) - 1 - std::max(0, -exponent);
  TrimZeros(decimal);
  return decimal;
}

// The first `count` digits of exact, and one unit more in the last of
// them where up is true.
Decimal Leading(const Decimal& exact, std::size_t count, bool up) {
  Decimal leading{exact.digits.substr(0, count), exact.exponent};
  if (up) {
    // Nines carry: they become zeros, which go anyway.
    while (!leading.digits.empty() && leading.digits.back() == '9') leading.digits.pop_back();
    if (leading.digits.empty()) {
      leading.digits.push_back('1');
      ++leading.exponent;
    } else {
      ++leading.digits.back();
    }
  }
  TrimZeros(leading);
  return leading;
}

// The order of two nonzero numbers: negative, zero or positive as a is
// below, at or above b.
int Compare(const Decimal& a, const Decimal& b) {
  if (a.exponent != b.exponent) return a.exponent < b.exponent ? -1 : 1;
  return a.digits.compare(b.digits);
}

}  // namespace

namespace {

template <typename Real>
BinaryNumber BinaryOfFormat(Real value) {
  constexpr int kPrecision = std::numeric_limits<Real>::digits;
  // The step of the subnormal numbers and of the lowest normal binade.
  constexpr int kLowestExponent = std::numeric_limits<Real>::min_exponent - kPrecision;
  int power = 0;
  const Real fraction = std::frexp(std::fabs(value), &power);  // in [0.5, 1)
  BinaryNumber number;
  number.exponent = std::max(power - kPrecision, kLowestExponent);
  number.significand = static_cast<Wide>(std::ldexp(fraction, power - number.exponent));
  number.closer_below =
      number.significand == Wide{1} << (kPrecision - 1) && number.exponent > kLowestExponent;
  return number;
}

}  // namespace

BinaryNumber BinaryOf(long double value) { return BinaryOfFormat(value); }
BinaryNumber BinaryOf(double value) { return BinaryOfFormat(value); }

Decimal ExactDecimal(const BinaryNumber& number) {
  return Expanded(number.significand, number.exponent);
}

Decimal RoundedAt(const Decimal& exact, int place) {
  // The digits at 10^place and above.
  const long long kept = static_cast<long long>(exact.exponent) - place + 1;
  if (kept >= static_cast<long long>(exact.digits.size())) return exact;
  if (kept < 0) return {};  // below a tenth of 10^place
  const auto count = static_cast<std::size_t>(kept);
  const char first_dropped = exact.digits[count];
  const bool more_dropped = exact.digits.size() > count + 1;  // the last digit is not '0'
  const bool odd = count > 0 && (exact.digits[count - 1] - '0') % 2 == 1;
  return Leading(exact, count,
                 first_dropped > '5' || (first_dropped == '5' && (more_dropped || odd)));
}

Decimal ShortestDecimal(const BinaryNumber& number) {
  const Decimal exact = ExactDecimal(number);
  // Halfway to the neighbours, in quarter steps: a text there reads back
  // as this number where its significand is even.
  const Wide quarters = number.significand << 2;
  const Decimal below = Expanded(quarters - (number.closer_below ? 1 : 2), number.exponent - 2);
  const Decimal above = Expanded(quarters + 2, number.exponent - 2);
  const bool ends_read_back = number.significand % 2 == 0;
  const auto reads_back = [&](const Decimal& text) {
    const int low = Compare(text, below);
    const int high = Compare(text, above);
    return ends_read_back ? low >= 0 && high <= 0 : low > 0 && high < 0;
  };
  // The two numbers of `count` digits around the number; the first count
  // at which either reads back is the shortest.
  for (std::size_t count = 1; count < exact.digits.size(); ++count) {
    const Decimal down = Leading(exact, count, false);
    const Decimal up = Leading(exact, count, true);
    const bool down_reads_back = reads_back(down);
    const bool up_reads_back = reads_back(up);
    if (down_reads_back && up_reads_back) {
      return RoundedAt(exact, exact.exponent - static_cast<int>(count) + 1);
    }
    if (down_reads_back) return down;
    if (up_reads_back) return up;
  }
  return exact;
}

}  // namespace spektralyse
