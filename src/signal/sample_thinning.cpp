#include "sample_thinning.h"

#include <algorithm>
#include <cassert>

namespace spektralyse {

SampleThinning::SampleThinning(std::size_t most_candidates)
    : most_(std::max(most_candidates, kLeastCap)) {}

void SampleThinning::Add(double t, double u) {
  assert(samples_ == 0 || t >= last_t_);
  last_t_ = t;
  const SleevePoint point{t, u, samples_++};
  if (!sleeve_) {
    sleeve_.emplace(point);
    placed_.Append(t, u, point.id, 0.0);
    return;
  }
  if (const auto vertex = sleeve_->Offer(point, tolerance_)) Place(*vertex);
}

void SampleThinning::Place(const SleeveVertex& vertex) {
  placed_.Append(vertex.point.t, vertex.point.u, vertex.point.id, vertex.envelope);
  // One more candidate is pending: the last sample.
  if (placed_.size() + 1 <= most_) return;
  // The last vertex placed stays: it is the anchor of the open wedge.
  const Coarsening coarser = CoarsenedSelection(placed_.t, placed_.u, most_ / 2, tolerance_);
  tolerance_ = coarser.tolerance;
  placed_ = KeptCurve(placed_, coarser.kept);
}

ThinnedCurve SampleThinning::Curve() const {
  ThinnedCurve curve = placed_;
  if (const auto last = sleeve_ ? sleeve_->Pending(tolerance_) : std::nullopt) {
    curve.Append(last->point.t, last->point.u, last->point.id, last->envelope);
  }
  return curve;
}

}  // namespace spektralyse
