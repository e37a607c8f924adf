#include "thinned_curve.h"

#include <algorithm>
#include <cassert>

#include "segment_distance.h"

namespace spektralyse {

void ThinnedCurve::Append(double time, double voltage, std::size_t sample_index,
                          double envelope_before) {
  if (!t.empty()) envelope.push_back(envelope_before);
  t.push_back(time);
  u.push_back(voltage);
  sample.push_back(sample_index);
}

ThinnedCurve CurveOfSamples(std::span<const double> t, std::span<const double> u) {
  assert(t.size() == u.size());
  ThinnedCurve curve;
  for (std::size_t k = 0; k < t.size(); ++k) curve.Append(t[k], u[k], k, 0.0);
  return curve;
}

double SegmentBound(const ThinnedCurve& curve, std::size_t a, std::size_t b) {
  assert(a < b && b < curve.size());
  const auto distance = [&](std::size_t j) {
    if (j == a || j == b) return 0.0;
    return DistanceFromSegment(curve.t[a], curve.u[a], curve.t[b], curve.u[b], curve.t[j],
                               curve.u[j]);
  };
  double bound = 0.0;
  double before = 0.0;
  for (std::size_t i = a; i < b; ++i) {
    const double after = distance(i + 1);
    bound = std::max(bound, curve.envelope[i] + std::max(before, after));
    before = after;
  }
  return bound;
}

ThinnedCurve KeptCurve(const ThinnedCurve& curve, const std::vector<std::size_t>& kept) {
  ThinnedCurve thinned;
  for (std::size_t k = 0; k < kept.size(); ++k) {
    const std::size_t i = kept[k];
    thinned.Append(curve.t[i], curve.u[i], curve.sample[i],
                   k == 0 ? 0.0 : SegmentBound(curve, kept[k - 1], i));
  }
  return thinned;
}

}  // namespace spektralyse
