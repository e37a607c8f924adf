#include "spectral_tail.h"

#include <algorithm>
#include <cmath>

#include "exponential_integral.h"

namespace spektralyse {
namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;

// The closed form is used from W l >= kShortest for the shortest segment l
// and W L >= kSpan for the whole span L (W = 2 pi f).
constexpr long double kShortest = 0.01L;
constexpr long double kSpan = 1.0L;

struct Breakpoint {
  long double time;
  long double jump;  // value just after minus value just before (V)
  long double kink;  // slope just after minus slope just before (V/s)
};

long double SegmentSlope(const PreparedSignal& signal, int i) {
  return (signal.u[i + 1] - signal.u[i]) / (signal.t[i + 1] - signal.t[i]);
}

}  // namespace

SpectralTail::SpectralTail(const PreparedSignal& signal) {
  // Points with equal times form one breakpoint; the segments of positive
  // length around it give its values and slopes on either side.
  std::array<Breakpoint, kMaxSupportPoints> breakpoints{};
  int count = 0;
  long double shortest = 0.0L;
  for (int first = 1; first <= signal.count;) {
    int last = first;
    while (last < signal.count && signal.t[last + 1] == signal.t[first]) ++last;
    const bool before = first > 1;
    const bool after = last < signal.count;
    const long double value_before = before ? signal.u[first] : 0.0L;
    const long double value_after = after ? signal.u[last] : 0.0L;
    const long double slope_before = before ? SegmentSlope(signal, first - 1) : 0.0L;
    const long double slope_after = after ? SegmentSlope(signal, last) : 0.0L;
    breakpoints[count++] = {signal.t[first], value_after - value_before,
                            slope_after - slope_before};
    if (after) {
      const long double length = signal.t[last + 1] - signal.t[last];
      shortest = shortest == 0.0L ? length : std::min(shortest, length);
    }
    first = last + 1;
  }

  for (int i = 0; i < count; ++i) {
    const Breakpoint& p = breakpoints[i];
    jumps_squared_ += p.jump * p.jump;
    kinks_squared_ += p.kink * p.kink;
    for (int k = i + 1; k < count; ++k) {
      const Breakpoint& q = breakpoints[k];
      pairs_[pair_count_++] = {p.time - q.time, 2.0L * p.jump * q.jump,
                               2.0L * (p.jump * q.kink - p.kink * q.jump), 2.0L * p.kink * q.kink};
    }
  }
  const long double span = count >= 2 ? breakpoints[count - 1].time - breakpoints[0].time : 0.0L;
  if (shortest > 0.0L && span > 0.0L) {
    lowest_frequency_ = std::max(kShortest / shortest, kSpan / span) / (2.0L * kPi);
  }
}

long double SpectralTail::EnergyAbove(long double f) const {
  const long double w = 2.0L * kPi * f;
  const long double w2 = w * w;
  const long double w3 = w2 * w;
  // The pairs (i, i) have d = 0, E_2 = 1, E_3 = 1/2, E_4 = 1/3, and no mixed
  // part; (k, i) is the conjugate of (i, k), so those add twice the real part.
  long double sum = jumps_squared_ / w + kinks_squared_ / (3.0L * w3);
  for (int i = 0; i < pair_count_; ++i) {
    const Pair& pair = pairs_[i];
    const ExponentialIntegrals e = ImaginaryExponentialIntegrals(pair.distance * w);
    // Re(j A E_3) = -A Im(E_3)
    sum += pair.jumps * e.e2.real() / w - pair.mixed * e.e3.imag() / w2 +
           pair.kinks * e.e4.real() / w3;
  }
  return sum / kPi;
}

}  // namespace spektralyse
