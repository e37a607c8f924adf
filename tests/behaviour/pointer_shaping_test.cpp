#include "pointer_shaping.h"

#include <gtest/gtest.h>

#include "session.h"
#include "time_plots.h"

namespace spektralyse {
namespace {

TEST(PointerShaping, PointsAndSegmentsWithinReach) {
  const View view = ComputeView(Session().State());
  const std::vector<CanvasPoint> marks = SupportPointMarks(view);
  ASSERT_GE(marks.size(), 3u);
  const CanvasPoint second = marks[2];
  EXPECT_EQ(PointAt(view, second.x + 4, second.y), 2);
  EXPECT_EQ(PointAt(view, second.x + 7, second.y), 0);
  // A finger's reach takes the nearest point within it; less than a
  // mouse's changes nothing.
  EXPECT_EQ(PointAt(view, second.x + 16, second.y + 10, 24.0), 2);
  EXPECT_EQ(PointAt(view, second.x + 16, second.y + 10, 12.0), 0);
  EXPECT_EQ(PointAt(view, second.x + 4, second.y, 1.0), 2);
  // Half way along segment 2 (point 2 to 3), off both circles.
  const double mid_x = (marks[2].x + marks[3].x) / 2.0;
  const double mid_y = (marks[2].y + marks[3].y) / 2.0;
  EXPECT_EQ(SegmentAt(view, mid_x, mid_y), 2);

  View cleared = view;
  cleared.plots_shown = false;
  EXPECT_EQ(PointAt(cleared, second.x, second.y), 0);
  EXPECT_EQ(SegmentAt(cleared, mid_x, mid_y), 0);
}

TEST(PointerShaping, ADragKeepsItsOffsetAndAnUnmovedCoordinate) {
  const View view = ComputeView(Session().State());
  const DragStart start{300.0, 200.0, -0.1234567L, 0.7654321L};
  const PointValues along = DraggedTo(view, start, 340.0, 200.0);
  EXPECT_EQ(along.u, start.u);
  EXPECT_GT(along.t, start.t);
  const PointValues back = DraggedTo(view, start, 300.0, 200.0);
  EXPECT_EQ(back.t, start.t);
  EXPECT_EQ(back.u, start.u);
}

TEST(PointerShaping, GridStepsFromAndBetweenGridValues) {
  struct Case {
    long double value;
    int direction;
    long double expected;
  };
  for (const Case& c : {Case{0.5L, 1, 0.501L}, Case{0.5L, -1, 0.499L}, Case{0.5004L, 1, 0.501L},
                        Case{0.5004L, -1, 0.5L}, Case{-0.001L, 1, 0.0L}}) {
    EXPECT_NEAR(static_cast<double>(GridStep(c.value, kCoarseStep, c.direction)),
                static_cast<double>(c.expected), 1e-12)
        << static_cast<double>(c.value) << " " << c.direction;
  }
}

}  // namespace
}  // namespace spektralyse
