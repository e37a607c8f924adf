#pragma once

// Shaping the pulse by hand: moving a support point, inserting one on the
// curve, removing one. Each keeps the rules of the points as a whole by
// construction:
// - the first and the last point keep 0 V and move in time only;
// - a time stays between its neighbours' times (equal to one of them makes
//   a step), every value within -1 ... +1;
// - a move that would make two neighbours identical, or put two neighbours
//   both at 0 s and 0 V, stops short of it: the point stays where it was.
// Values are snapped to 0.001 (or, finer, to the edits' 0.0001) by way of
// their decimal text, so a shaped value is the same long double as the
// same text typed into an edit.

#include <optional>

#include "support_points.h"

namespace spektralyse {

enum class Snap { kCoarse, kFine };  // 0.001 or 0.0001

// The value rounded to the snap's step, read back from its decimal text.
long double Snapped(long double value, Snap snap);

// The points with point k (1 ... count) moved towards (t, u), snapped and
// held to the rules; nullopt where the move would break them. A coordinate
// equal to the point's own stays exactly as it is.
std::optional<SupportPoints> MovedPoint(const SupportPoints& points, int k, long double t,
                                        long double u, Snap snap);

// The points with a new point on the curve of segment i (point i to i + 1)
// at time t, snapped; nullopt where there is no room: 20 points already, a
// segment of no length, or a time off the segment.
std::optional<SupportPoints> InsertedPoint(const SupportPoints& points, int i, long double t,
                                           Snap snap);

// The points without point k; nullopt where only two are left or where the
// rules would no longer hold (the first or last point goes only when its
// neighbour then begins or ends at 0 V).
std::optional<SupportPoints> RemovedPoint(const SupportPoints& points, int k);

}  // namespace spektralyse
