#pragma once

// The sleeve: one pass over points (times not descending) that places
// vertices at some of them, so that a polyline through the vertices stays
// close to every point between.
//
// Method (cone intersection): from the last vertex placed, the anchor, the
// slopes of the segments that pass within the tolerance e of every point
// offered since narrow to a wedge. When a point would close the wedge, the
// point before it becomes the next vertex and the anchor. A point at the
// anchor's time is passed at the anchor's voltage by every sloped segment,
// so one further off than e closes the wedge: a vertical jump keeps both
// its ends. Each point is looked at once, and only the anchor, the last
// point and two wedges are kept: linear time, constant memory.
//
// Bound: every point between was within e of a segment of a slope s* in
// the wedge; the segment to the vertex, of slope s, lies at most
// |s - s*| (t - t_anchor) from that one, so e plus the slope's distance
// from the wedge times the segment's duration bounds every point between.
// The vertex was within e of the wedge's segments too, so the bound is at
// most 2e. A segment with no point between has the bound 0; a vertical one
// e (its points between, at its time, are within e of the anchor). Where
// the range of the points between, from the anchor's voltage, with the
// segment's own range gives less, that is the bound: 0 on a plateau of one
// voltage, whatever e.

#include <cstddef>
#include <limits>
#include <optional>
#include <span>
#include <vector>

namespace spektralyse {

struct SleevePoint {
  double t = 0.0;
  double u = 0.0;
  std::size_t id = 0;  // the caller's name for the point
};

struct SleeveVertex {
  SleevePoint point;
  double envelope = 0.0;  // bounds the points between the anchor and it
};

class Sleeve {
 public:
  explicit Sleeve(SleevePoint first) : anchor_(first) {}

  // The next point, and the tolerance from now on (not less than before).
  // Where it cannot join the segment from the anchor, the point before it
  // is placed as a vertex and returned.
  std::optional<SleeveVertex> Offer(SleevePoint next, double tolerance);

  // The last point offered as the vertex that ends the points; none when
  // only the first was.
  std::optional<SleeveVertex> Pending(double tolerance) const;

 private:
  struct Wedge {
    double low = -std::numeric_limits<double>::infinity();
    double high = std::numeric_limits<double>::infinity();
    bool Open() const { return low <= high; }
  };
  Wedge Narrowed(Wedge wedge, const SleevePoint& point, double tolerance) const;
  double Envelope(double tolerance) const;

  SleevePoint anchor_;
  bool has_pending_ = false;     // a point offered after the anchor
  SleevePoint pending_;          // the last one
  bool points_between_ = false;  // points between the anchor and the pending one
  double rise_low_ = 0.0;        // the range of their voltages less the anchor's
  double rise_high_ = 0.0;
  Wedge between_;       // the wedge of those points
  Wedge with_pending_;  // and of the pending point too
};

// The points a sleeve of the given tolerance places as vertices, the first
// and the last among them (indices ascending).
std::vector<std::size_t> SleeveSelection(std::span<const double> t, std::span<const double> u,
                                         double tolerance);

// The points kept by the sleeve of the least tolerance that keeps at most
// `most` (at least 2) of them, among the doublings of the larger of twice
// `tolerance` and a billionth of the spread of u.
struct Coarsening {
  std::vector<std::size_t> kept;
  double tolerance = 0.0;
};
Coarsening CoarsenedSelection(std::span<const double> t, std::span<const double> u,
                              std::size_t most, double tolerance);

}  // namespace spektralyse
