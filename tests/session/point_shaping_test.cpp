// Shaping the pulse by hand: moves, insertions and removals keep the rules
// of the points as a whole, one table of cases.

#include "point_shaping.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "consistency_rules.h"
#include "entry_rules.h"
#include "presets.h"
#include "session.h"

namespace spektralyse {
namespace {

SupportPoints Points(std::initializer_list<std::pair<long double, long double>> list) {
  SupportPoints points;
  for (const auto& [t, u] : list) {
    ++points.count;
    points.t[points.count] = t;
    points.u[points.count] = u;
  }
  return points;
}

long double Typed(const char* text) { return CheckValueText(text).value; }

const SupportPoints kRectangle = PresetPoints(1);  // -0.5 ... 0.5 s at 1 V, jumps at both ends
const SupportPoints kTriangle = Points({{-1, 0}, {0, 1}, {1, 0}});

struct ShapeCase {
  const char* name;
  std::function<std::optional<SupportPoints>()> shape;
  std::optional<SupportPoints> expected;  // nullopt: refused, nothing changes
};

std::vector<ShapeCase> Cases() {
  return {
      {"a move snaps to 0.001 by the decimal text",
       [] { return MovedPoint(kTriangle, 2, 0.12345L, 0.5678901L, Snap::kCoarse); },
       Points({{-1, 0}, {Typed("0.123"), Typed("0.568")}, {1, 0}})},
      {"Shift snaps to the edits' 0.0001",
       [] { return MovedPoint(kTriangle, 2, 0.12345L, -0.5678901L, Snap::kFine); },
       Points({{-1, 0}, {Typed("0.1235"), Typed("-0.5679")}, {1, 0}})},
      {"a time stays between its neighbours",
       [] { return MovedPoint(kTriangle, 2, 1.7L, 0.5L, Snap::kCoarse); },
       Points({{-1, 0}, {1, 0.5L}, {1, 0}})},
      {"values stay within -1 ... +1",
       [] { return MovedPoint(kTriangle, 2, 0.25L, 3.0L, Snap::kCoarse); },
       Points({{-1, 0}, {Typed("0.25"), 1}, {1, 0}})},
      {"the first point keeps 0 V and moves in time only",
       [] { return MovedPoint(kTriangle, 1, -0.75L, 0.9L, Snap::kCoarse); },
       Points({{Typed("-0.75"), 0}, {0, 1}, {1, 0}})},
      {"the last point cannot pass its neighbour",
       [] { return MovedPoint(kTriangle, 3, -0.5L, 0.0L, Snap::kCoarse); },
       Points({{-1, 0}, {0, 1}, {0, 0}})},
      {"equal to a neighbour's time makes a step",
       [] { return MovedPoint(kTriangle, 2, -1.0L, 0.5L, Snap::kCoarse); },
       Points({{-1, 0}, {-1, 0.5L}, {1, 0}})},
      {"onto a neighbour it stops short",
       [] { return MovedPoint(kTriangle, 2, -1.2L, 0.0L, Snap::kCoarse); }, std::nullopt},
      {"two neighbours at 0 s and 0 V stop short",
       [] {
         return MovedPoint(Points({{0, 0}, {0.5L, 1}, {1, 0}}), 2, -0.3L, 0.0L, Snap::kCoarse);
       },
       std::nullopt},
      {"neighbours out of order (typed, not drawn) leave no place",
       [] {
         return MovedPoint(Points({{-1, 0}, {0.5L, 1}, {0.2L, 1}, {-0.3L, 1}, {1, 0}}), 3, 0.0L,
                           0.5L, Snap::kFine);
       },
       std::nullopt},
      {"an insertion lies on the curve",
       [] { return InsertedPoint(kTriangle, 1, -0.5L, Snap::kCoarse); },
       Points({{-1, 0}, {-0.5L, 0.5L}, {0, 1}, {1, 0}})},
      {"no insertion into a jump",
       [] { return InsertedPoint(kRectangle, 1, -0.5L, Snap::kCoarse); }, std::nullopt},
      {"no insertion beyond 20 points",
       [] {
         SupportPoints twenty;
         twenty.count = 20;
         for (int k = 1; k <= 20; ++k) twenty.t[k] = -1.0L + 0.1L * k;
         return InsertedPoint(twenty, 3, -0.65L, Snap::kCoarse);
       },
       std::nullopt},
      {"a removal in the middle", [] { return RemovedPoint(kRectangle, 2); },
       Points({{-0.5L, 0}, {0.5L, 1}, {0.5L, 0}})},
      {"the first point goes when the next begins at 0 V",
       [] {
         return RemovedPoint(Points({{-1, 0}, {-0.5L, 0}, {0, 1}, {1, 0}}), 1);
       },
       Points({{-0.5L, 0}, {0, 1}, {1, 0}})},
      {"the last point stays when its neighbour is not at 0 V",
       [] { return RemovedPoint(kTriangle, 3); }, std::nullopt},
      {"down to two points, not fewer",
       [] {
         return RemovedPoint(Points({{-1, 0}, {1, 0}}), 1);
       },
       std::nullopt},
  };
}

TEST(PointShapingTest, KeepsTheRules) {
  for (const ShapeCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    const std::optional<SupportPoints> shaped = c.shape();
    ASSERT_EQ(shaped.has_value(), c.expected.has_value());
    if (!shaped) continue;
    EXPECT_EQ(*shaped, *c.expected);
    EXPECT_TRUE(CheckSupportPoints(*shaped).ok());
  }
}

// In the session: only while the plots are shown; the view stays, the
// preset is no longer the one shown, and an undo reverts only what the
// operation changed.
TEST(PointShapingTest, InTheSession) {
  Session session;
  session.LoadPreset(9);  // the triangle of 2 s
  session.ChoosePeriod(2);
  const SessionState before = session.State();
  EXPECT_TRUE(session.MovePoint(2, 0.25L, 0.5L, Snap::kCoarse));
  const SessionState after = session.State();
  EXPECT_EQ(after.period, 2);
  EXPECT_EQ(after.preset, kNoPreset);
  EXPECT_TRUE(after.plots_shown);
  EXPECT_FALSE(session.MovePoint(2, 0.25L, 0.5L, Snap::kCoarse));  // no change

  session.ChooseFrequencyRange(1);  // a view chosen since: not undone
  session.Revert(after, before);
  EXPECT_EQ(session.State().points, before.points);
  EXPECT_EQ(session.State().preset, 9);
  EXPECT_EQ(session.State().f_max, 0.5L);
  session.Revert(before, after);
  EXPECT_EQ(session.State().points, after.points);

  ASSERT_TRUE(session.SetVoltageFromText(2, "0.3").accepted());  // the plots are cleared
  EXPECT_FALSE(session.MovePoint(2, 0.1L, 0.1L, Snap::kCoarse));
  EXPECT_FALSE(session.InsertPoint(1, -0.5L, Snap::kCoarse));
  EXPECT_FALSE(session.RemovePoint(2));
}

}  // namespace
}  // namespace spektralyse
