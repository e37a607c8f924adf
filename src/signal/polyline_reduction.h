#pragma once

// A sampled curve thinned to a polyline of a few of its samples: of n
// samples (times ascending, equal times allowed) at most `most` are kept,
// the first and the last among them, so that the largest vertical distance
// of any sample from the polyline through the kept ones is as small as any
// choice of at most `most` samples allows.
//
// The distance of a sample is taken at its own time, on the segment between
// the kept samples around it; a segment of two kept samples at one time is
// vertical and covers the voltages between its ends.
//
// Method: for a tolerance e, one sweep from sample i finds every sample k
// one segment from i reaches within e, narrowing the wedge of slopes that
// pass within e of every sample between (as for the classic fewest-vertices
// approximation); the sweep ends where the wedge closes. Sweeping every i in
// order is a shortest path over those segments, and gives the fewest kept
// samples for e. The least e that needs at most `most` of them is found by
// bisection, which stops once e is known to a millionth of the voltages'
// spread.
//
// Guarantee: the deviation returned is that of the samples kept, measured
// against every sample; it exceeds the least deviation possible with at
// most `most` vertices at samples by less than 1e-6 of the spread of u. With
// more than kMostCandidates + 1 samples the vertices are chosen among every
// s-th sample and the last (s the least that leaves at most kMostCandidates
// + 1 of them), and the least deviation is that of those choices. A
// tolerance tried costs at most one sweep over the samples per candidate;
// 2,500 samples take about 50 ms (bench/bench_measured_reduction.cpp).

#include <cstddef>
#include <span>
#include <vector>

namespace spektralyse {

// Above this many samples (and the last) the vertices are chosen among
// every s-th: a sweep per candidate keeps the time near linear in n.
inline constexpr std::size_t kMostCandidates = 2500;

struct ReducedPolyline {
  std::vector<std::size_t> kept;  // indices of the samples kept, ascending
  double deviation = 0.0;         // the largest vertical distance of a sample (units of u)
};

// most >= 2; t and u of one size, at least 2, t not descending.
ReducedPolyline ReducePolyline(std::span<const double> t, std::span<const double> u,
                               std::size_t most);

// The largest vertical distance of the samples from the polyline through
// the kept ones (indices ascending, the first and the last sample among them).
double PolylineDeviation(std::span<const double> t, std::span<const double> u,
                         const std::vector<std::size_t>& kept);

}  // namespace spektralyse
