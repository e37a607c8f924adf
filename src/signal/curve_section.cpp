#include "curve_section.h"

#include <algorithm>

namespace spektralyse {
namespace {

// The candidate the value at `time` comes from on the segment from a to
// a + 1, or interpolated on it.
void AppendValueAt(const ThinnedCurve& curve, std::size_t a, double time, ThinnedCurve& section,
                   double envelope_before) {
  const std::size_t b = a + 1;
  if (curve.t[a] == time) {
    section.Append(time, curve.u[a], curve.sample[a], envelope_before);
  } else if (curve.t[b] == time) {
    section.Append(time, curve.u[b], curve.sample[b], envelope_before);
  } else {
    const double share = (time - curve.t[a]) / (curve.t[b] - curve.t[a]);
    section.Append(time, curve.u[a] + share * (curve.u[b] - curve.u[a]), kInterpolated,
                   envelope_before);
  }
}

}  // namespace

ThinnedCurve CurveSection(const ThinnedCurve& curve, double from, double to) {
  from = std::max(from, curve.t.front());
  to = std::min(to, curve.t.back());
  // No time between: no section (the caller offers none of such a curve).
  if (!(from < to)) return {};
  // The first candidate after `from`, and the first at or after `to`.
  const auto first = static_cast<std::size_t>(
      std::upper_bound(curve.t.begin(), curve.t.end(), from) - curve.t.begin());
  const auto end = static_cast<std::size_t>(std::lower_bound(curve.t.begin(), curve.t.end(), to) -
                                            curve.t.begin());
  ThinnedCurve section;
  AppendValueAt(curve, first - 1, from, section, 0.0);
  for (std::size_t k = first; k < end; ++k) {
    section.Append(curve.t[k], curve.u[k], curve.sample[k], curve.envelope[k - 1]);
  }
  AppendValueAt(curve, end - 1, to, section, curve.envelope[end - 1]);
  return section;
}

}  // namespace spektralyse
