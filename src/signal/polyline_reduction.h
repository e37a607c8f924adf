#pragma once

// A sampled curve reduced to a polyline of a few of its candidates: of the
// candidates of a thinned curve (thinned_curve.h; or of n samples, every
// one a candidate) at most `most` are kept, the first and the last among
// them, so that the bound on the largest vertical distance of any sample
// from the polyline through the kept ones is as small as any choice of at
// most `most` candidates allows, and with the fewest candidates for it.
//
// The distance of a sample is taken at its own time, on the segment between
// the kept candidates around it; a segment of two kept candidates at one
// time is vertical and covers the voltages between its ends. The bound of a
// segment is the largest distance of a candidate between from it plus the
// larger envelope beside that candidate (SegmentBound): with every sample a
// candidate, it is the largest distance of a sample.
//
// Method: for a tolerance e, one sweep from candidate i finds every
// candidate k one segment from i reaches with a bound within e, narrowing
// the wedge of slopes that pass within e, less the envelopes beside it, of
// every candidate between (as for the classic fewest-vertices
// approximation); the sweep ends where the wedge closes. Sweeping every i in
// order is a shortest path over those segments, and gives the fewest kept
// candidates for e. The least e that needs at most `most` of them is found
// by bisection, which stops once e is known to a millionth of the voltages'
// spread.
//
// More than kMostCandidates candidates are first thinned further by a
// sleeve (sleeve.h, CoarsenedSelection) of the least tolerance, of a
// billionth of the spread doubled, that leaves at most kMostCandidates;
// the bound then counts the envelopes that gives.
//
// Guarantee: the bound returned exceeds the least possible with at most
// `most` vertices among the candidates searched by less than 1e-6 of the
// spread of u. A tolerance tried costs at most one sweep over the
// candidates per candidate; 2,500 take about 15 ms, 50,000 samples thinned
// first about as long, and a record of 10^7 samples thinned as a stream
// (sample_thinning.h) and reduced about 0.15 s
// (bench/bench_measured_reduction.cpp).

#include <cstddef>
#include <span>
#include <vector>

#include "thinned_curve.h"

namespace spektralyse {

// The most candidates searched; more are thinned further first.
inline constexpr std::size_t kMostCandidates = 2500;

struct ReducedPolyline {
  std::vector<std::size_t> kept;  // indices of the candidates kept, ascending
  double deviation = 0.0;         // the bound on the distance of a sample (units of u)
};

// most >= 2; at least 2 candidates.
ReducedPolyline ReducePolyline(const ThinnedCurve& curve, std::size_t most);

// The samples themselves as candidates (t and u of one size, at least 2, t
// not descending); the deviation is the largest distance of a sample, no
// more than the bound.
ReducedPolyline ReducePolyline(std::span<const double> t, std::span<const double> u,
                               std::size_t most);

// The bound for the polyline through the kept candidates (indices
// ascending, the first and the last candidate among them).
double PolylineBound(const ThinnedCurve& curve, const std::vector<std::size_t>& kept);

// The largest vertical distance of the samples from the polyline through
// the kept ones (indices ascending, the first and the last sample among them).
double PolylineDeviation(std::span<const double> t, std::span<const double> u,
                         const std::vector<std::size_t>& kept);

}  // namespace spektralyse
