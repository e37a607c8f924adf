#pragma once

// The single-shot signal U(t): a piecewise-linear curve through up to 20
// support points. Arrays are indexed 1 ... 20 as the panel numbers its
// points; element 0 is never used.

#include <array>

namespace spektralyse {

inline constexpr int kMaxSupportPoints = 20;

// A jump of the voltage is entered as two points with the same time; for the
// computation the two are pulled this far apart each way.
inline constexpr long double kJumpPull = 2e-12L;

using PointArray = std::array<long double, kMaxSupportPoints + 1>;

struct SupportPoints {
  int count = 0;       // points in use, 0 ... 20
  PointArray t{};      // entered times (s)
  PointArray u{};      // entered voltages (V)
  PointArray t_calc{}; // computation times (s): t with coincident neighbours pulled apart
  PointArray slope{};  // slope of segment i, point i to i+1 (V/s); valid after PrepareSegments
  PointArray offset{}; // value at t = 0 of the line through segment i (V)
};

// Rebuilds t_calc[1..count] from t[1..count]; entries above count stay.
void DeriveComputationTimes(SupportPoints& points);

// Rebuilds slope[1..20] and offset[1..20] from u and t_calc. A segment of
// zero length (three or more equal entered times) keeps slope and offset 0.
void PrepareSegments(SupportPoints& points);

// The signal value at time t (V): linear interpolation on t_calc, 0 outside
// the support range. Zero-length segments are skipped.
long double SignalValue(const SupportPoints& points, long double t);

}  // namespace spektralyse
