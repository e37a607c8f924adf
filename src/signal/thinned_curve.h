#pragma once

// A long record of samples thinned to candidate vertices, each a sample,
// with a bound per segment for the samples dropped between its ends: every
// dropped sample lies within envelope[k], vertically at its own time, of
// the segment from candidate k to k + 1 (segment_distance.h). The bounds
// are honest up to the rounding of the voltages' arithmetic.
//
// A polyline through some of the candidates then has a bound of its own:
// a sample dropped beside candidate i lies within envelope[i] of the
// segment from i to i + 1, which lies within the larger distance of its
// two ends from the polyline's segment over it (a distance from a line is
// largest at an end of a segment), so the sum bounds the sample's distance.

#include <cstddef>
#include <limits>
#include <span>
#include <vector>

namespace spektralyse {

// The sample index of a candidate that is no sample (a section's end).
inline constexpr std::size_t kInterpolated = std::numeric_limits<std::size_t>::max();

struct ThinnedCurve {
  std::vector<double> t;            // the candidates' times, not descending
  std::vector<double> u;            // their voltages
  std::vector<std::size_t> sample;  // the sample each is, counted from 0
  std::vector<double> envelope;     // per segment: one fewer than candidates

  std::size_t size() const { return t.size(); }
  // `envelope_before` bounds the samples dropped since the last candidate;
  // the first candidate has none.
  void Append(double time, double voltage, std::size_t sample_index, double envelope_before);
};

// Every sample a candidate, nothing dropped.
ThinnedCurve CurveOfSamples(std::span<const double> t, std::span<const double> u);

// The bound for the samples between candidates a < b from the segment from
// a to b: the largest envelope beside a candidate plus the candidate's
// distance from that segment (a and b themselves at distance 0).
double SegmentBound(const ThinnedCurve& curve, std::size_t a, std::size_t b);

// The curve through the candidates kept (indices ascending), each segment's
// envelope its SegmentBound.
ThinnedCurve KeptCurve(const ThinnedCurve& curve, const std::vector<std::size_t>& kept);

}  // namespace spektralyse
