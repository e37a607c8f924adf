#pragma once

// Shaping the pulse on the drawing with a pointer and the keys, in the
// canvas's plain coordinates (logical pixels from the top-left corner):
// which point or segment of U(t) lies under the pointer, where a dragged
// point goes, and the keys' steps on the grid. The views turn their mouse
// or touch events into these coordinates; the session keeps the rules.

#include "view.h"

namespace spektralyse {

// The keys' steps: arrows 0.001 (with Shift 0.0001), page up and down 0.1.
inline constexpr long double kCoarseStep = 0.001L;
inline constexpr long double kFineStep = 0.0001L;
inline constexpr long double kPageStep = 0.1L;

// The support point (1 ... count) whose circle is within reach of (x, y),
// the nearest one, the later of two on top of each other; 0 where none is
// or no plots are drawn. The reach is a mouse's, or more (a finger's).
int PointAt(const View& view, double x, double y, double reach = 0.0);
// The segment i (point i to i + 1) of the curve near (x, y); 0 for none.
int SegmentAt(const View& view, double x, double y);
// The time at the canvas column x, for a point inserted there.
long double TimeAtColumn(const View& view, double x);

// Where a drag took hold: the pointer and the point's values then.
struct DragStart {
  double x = 0.0;
  double y = 0.0;
  long double t = 0.0L;
  long double u = 0.0L;
};
struct PointValues {
  long double t = 0.0L;
  long double u = 0.0L;
};
// Where the dragged point goes with the pointer at (x, y): it follows the
// pointer's way since the grab, so it keeps its offset, and a coordinate
// the pointer did not move along stays exactly as it was.
PointValues DraggedTo(const View& view, const DragStart& start, double x, double y);

// One step of the grid from value in the direction's sign (-1 or +1): from
// a value on the grid to its neighbour, from one between to the next grid
// value.
long double GridStep(long double value, long double step, int direction);

}  // namespace spektralyse
