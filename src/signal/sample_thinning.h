#pragma once

// A record of samples, read one at a time, thinned in bounded memory to a
// polyline of candidate vertices at samples (thinned_curve.h), from which a
// reduction to a few support points chooses (polyline_reduction.h).
//
// The samples go through a sleeve (sleeve.h) whose tolerance starts at 0:
// samples on one level or one exact line are dropped, every other is kept.
// When the candidates would exceed their cap, the tolerance grows to the
// larger of twice its value and a billionth of the candidates' spread,
// doubling until the sleeve of that tolerance over the candidates keeps at
// most half the cap; the record goes on with that tolerance. Each segment's
// envelope is then recomputed from the candidates and their envelopes
// (SegmentBound), so it stays a bound for every sample dropped, and at most
// about 4 times the tolerance in the end.
//
// A corner or a jump of more than about twice the tolerance closes the
// sleeve's wedge: it keeps its samples as candidates, at any point of the
// record, for the tolerance grows only as far as the cap asks for. The
// cost per sample is constant; growing the tolerance costs a pass over the
// candidates per doubling, and halving their number leaves the next growth
// at least half the cap of candidates away.

#include <cstddef>
#include <optional>

#include "sleeve.h"
#include "thinned_curve.h"

namespace spektralyse {

class SampleThinning {
 public:
  static constexpr std::size_t kDefaultMostCandidates = 16384;
  static constexpr std::size_t kLeastCap = 8;

  // most_candidates: the cap on the candidates kept (at least kLeastCap).
  explicit SampleThinning(std::size_t most_candidates = kDefaultMostCandidates);

  // The next sample: finite values, its time not before the last one's.
  void Add(double t, double u);

  // The samples added so far.
  std::size_t Samples() const { return samples_; }
  // The sleeve's tolerance now (0 until the cap was first reached).
  double Tolerance() const { return tolerance_; }
  // The candidates so far, the first and the last sample among them.
  ThinnedCurve Curve() const;

 private:
  void Place(const SleeveVertex& vertex);

  std::size_t most_;
  std::size_t samples_ = 0;
  double tolerance_ = 0.0;
  double last_t_ = 0.0;
  // The vertices placed; the last is the sleeve's anchor.
  ThinnedCurve placed_;
  std::optional<Sleeve> sleeve_;
};

}  // namespace spektralyse
