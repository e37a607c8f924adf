#pragma once

// The single-shot signal U(t): a piecewise-linear curve through up to 20
// support points. Arrays are indexed 1 ... 20 as the panel numbers its
// points; element 0 is never used.
//
// SupportPoints is what the user entered. Everything the computation needs
// beyond that (the computation times, each segment's line) is derived once
// into a PreparedSignal, which the spectrum, the time plots and the series
// read.

#include <array>

namespace spektralyse {

inline constexpr int kMaxSupportPoints = 20;

// A jump of the voltage is entered as two points with the same time; for the
// computation the two are pulled this far apart each way.
inline constexpr long double kJumpPull = 2e-12L;

using PointArray = std::array<long double, kMaxSupportPoints + 1>;

struct SupportPoints {
  int count = 0;   // points in use, 0 ... 20
  PointArray t{};  // entered times (s)
  PointArray u{};  // entered voltages (V)

  bool operator==(const SupportPoints&) const = default;
};

struct PreparedSignal {
  int count = 0;
  PointArray t{};       // entered times: the area at f = 0 is taken on them
  PointArray u{};       // voltages (V)
  PointArray t_calc{};  // t with coincident neighbours pulled apart (s)
  PointArray slope{};   // of segment i, point i to i+1 (V/s); 0 where it has no length
  PointArray offset{};  // value at t = 0 of the line through segment i (V)
};

// The computation times: t[1..count] with each pair of equal neighbours
// pulled apart by kJumpPull each way. The test compares the entered times,
// so with three equal times the later pair overwrites the earlier one.
// Entries above count are 0.
PointArray ComputationTimes(const SupportPoints& points);

// The computation times and the segments' lines of the points. A segment of
// zero length (three or more equal entered times) keeps slope and offset 0.
PreparedSignal PrepareSignal(const SupportPoints& points);

// The signal value at time t (V): linear interpolation on the computation
// times, 0 outside the support range. Zero-length segments are skipped;
// where two segments touch, the later one wins.
long double SignalValue(const PreparedSignal& signal, long double t);

}  // namespace spektralyse
