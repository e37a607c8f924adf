#pragma once

// The vertical distance of a point from a segment of a polyline, taken at
// the point's own time: a sloped segment is passed at its voltage there (at
// its start's voltage for a point at its start's time); a segment of two
// ends at one time is vertical and covers the voltages between its ends.

#include <algorithm>
#include <cmath>

namespace spektralyse {

// How far u lies outside the voltages from a to b.
inline double DistanceOutside(double u, double a, double b) {
  const double low = std::min(a, b);
  const double high = std::max(a, b);
  return u < low ? low - u : (u > high ? u - high : 0.0);
}

// The distance of (t, u) from the segment from (t0, u0) to (t1, u1).
inline double DistanceFromSegment(double t0, double u0, double t1, double u1, double t, double u) {
  if (t1 == t0) return DistanceOutside(u, u0, u1);
  const double share = (t - t0) / (t1 - t0);
  return std::abs(u - (u0 + share * (u1 - u0)));
}

}  // namespace spektralyse
