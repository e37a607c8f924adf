#include "pointer_shaping.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "time_plots.h"

namespace spektralyse {
namespace {

// How near the pointer must come to a point's circle, or to the curve.
constexpr double kGrabRadius = 6.0;
constexpr double kCurveDistance = 4.0;

// The distance of (px, py) from the segment a ... b.
double DistanceToSegment(double px, double py, CanvasPoint a, CanvasPoint b) {
  const double abx = b.x - a.x;
  const double aby = b.y - a.y;
  const double length2 = abx * abx + aby * aby;
  const double along =
      length2 == 0.0 ? 0.0
                     : std::clamp(((px - a.x) * abx + (py - a.y) * aby) / length2, 0.0, 1.0);
  return std::hypot(px - (a.x + along * abx), py - (a.y + along * aby));
}

}  // namespace

int PointAt(const View& view, double x, double y, double reach) {
  if (!view.plots_shown) return 0;
  const std::vector<CanvasPoint> marks = SupportPointMarks(view);
  int nearest = 0;
  double nearest_distance = std::max(reach, kGrabRadius);
  for (std::size_t k = 1; k < marks.size(); ++k) {
    const double distance = std::hypot(x - marks[k].x, y - marks[k].y);
    // On a jump two circles lie together: the later one is on top.
    if (distance <= nearest_distance) {
      nearest = static_cast<int>(k);
      nearest_distance = distance;
    }
  }
  return nearest;
}

int SegmentAt(const View& view, double x, double y) {
  if (!view.plots_shown) return 0;
  const std::vector<CanvasPoint> marks = SupportPointMarks(view);
  for (std::size_t k = 1; k + 1 < marks.size(); ++k) {
    if (DistanceToSegment(x, y, marks[k], marks[k + 1]) <= kCurveDistance) {
      return static_cast<int>(k);
    }
  }
  return 0;
}

long double TimeAtColumn(const View& view, double x) { return SingleShotFrame(view).TimeAt(x); }

PointValues DraggedTo(const View& view, const DragStart& start, double x, double y) {
  const TimeFrame frame = SingleShotFrame(view);
  return {x == start.x ? start.t : start.t + (frame.TimeAt(x) - frame.TimeAt(start.x)),
          y == start.y ? start.u : start.u + (frame.VoltageAt(y) - frame.VoltageAt(start.y))};
}

long double GridStep(long double value, long double step, int direction) {
  const long double units = value / step;
  const long double nearest = std::round(units);
  const long double on_grid = std::fabs(units - nearest) < 1e-6L ? nearest : units;
  const long double next = direction > 0 ? std::floor(on_grid) + 1 : std::ceil(on_grid) - 1;
  return next * step;
}

}  // namespace spektralyse
