#pragma once

// The energy of a pulse's spectrum above a frequency, in closed form.
//
// On the entered times (vertical jumps) U(t) is piecewise linear, so with
// its breakpoints tau_i, its jumps J_i and the changes K_i of its slope,
//   U(w) = P(w) / (j w) - Q(w) / w^2,  P = sum J_i e^(-j w tau_i),
//                                      Q = sum K_i e^(-j w tau_i),
// and |U|^2 is a double sum over pairs of breakpoints of
//   e^(-j w d) (J_i J_k / w^2 + j (J_i K_k - K_i J_k) / w^3 + K_i K_k / w^4),
// d = tau_i - tau_k. Integrated from W to infinity each term becomes an
// exponential integral, W^(1-n) E_n(j d W).
//
// The terms cancel where the slope changes of a short segment act as one
// jump (their sizes grow as 1 / (W l)^2 for a segment of length l) and where
// the whole pulse is short against 1 / W, so the closed form is taken only
// from a frequency on where that loss stays small.

#include <array>

#include "support_points.h"

namespace spektralyse {

class SpectralTail {
 public:
  explicit SpectralTail(const PreparedSignal& signal);

  // The energy of the entered curve's spectrum at |f'| > f (V^2 s), for
  // f >= lowest_frequency(): (1 / pi) times the integral of |U(w)|^2 from
  // 2 pi f to infinity.
  long double EnergyAbove(long double f) const;

  // The lowest frequency (Hz) at which EnergyAbove keeps its precision: the
  // cancellation there costs at most a factor 1e4, four of the extended
  // type's nineteen digits.
  long double lowest_frequency() const { return lowest_frequency_; }

 private:
  struct Pair {
    long double distance;  // tau_i - tau_k
    long double jumps;     // 2 J_i J_k
    long double mixed;     // 2 (J_i K_k - K_i J_k)
    long double kinks;     // 2 K_i K_k
  };
  static constexpr int kMaxPairs = kMaxSupportPoints * (kMaxSupportPoints - 1) / 2;

  std::array<Pair, kMaxPairs> pairs_{};
  int pair_count_ = 0;
  long double jumps_squared_ = 0.0L;  // sum of J_i^2
  long double kinks_squared_ = 0.0L;  // sum of K_i^2
  long double lowest_frequency_ = 0.0L;
};

}  // namespace spektralyse
