#pragma once

// The part of a thinned curve (thinned_curve.h) between two times, for a
// chosen time range of a long record.

#include "thinned_curve.h"

namespace spektralyse {

// The candidates strictly between `from` and `to`, and at the ends the
// curve's values there: at `from` the value just after it, at `to` the one
// just before it (at a jump, the side inside the section), interpolated on
// the polyline and no sample (kInterpolated) unless a candidate is there.
// A segment cut keeps its envelope: the samples on its part lie as close to
// its line as before. The range is clipped to the curve's times; where no
// time is left between from and to, the section is empty.
ThinnedCurve CurveSection(const ThinnedCurve& curve, double from, double to);

}  // namespace spektralyse
