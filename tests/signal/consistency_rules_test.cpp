#include "consistency_rules.h"

#include <gtest/gtest.h>

#include "points_builder.h"

namespace spektralyse {
namespace {

struct RuleCase {
  const char* name;
  SupportPoints points;
  ConsistencyRule rule;
  int index;
};

TEST(ConsistencyRulesTest, FirstViolationInRuleOrder) {
  SupportPoints twenty = MakePoints({}, {});
  twenty.count = 20;
  for (int i = 1; i <= 20; ++i) twenty.t[i] = -1.0L + 0.1L * i;
  twenty.u[20] = 0.25L;
  SupportPoints one_point = MakePoints({0.5L}, {0});

  const RuleCase cases[] = {
      {"first and last voltage wrong: only the first is named",
       MakePoints({-1, 0, 1}, {0.5L, 1, 0.3L}), ConsistencyRule::kFirstVoltage, 1},
      {"last voltage of twenty points", twenty, ConsistencyRule::kLastVoltage, 20},
      {"last voltage of twelve points",
       MakePoints({-1, -.9L, -.8L, -.7L, -.6L, -.5L, -.4L, -.3L, -.2L, -.1L, 0, .1L},
                  {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}),
       ConsistencyRule::kLastVoltage, 12},
      {"times run backwards", MakePoints({-1, -0.5L, 0.5L, 0.2L, 1}, {0, 1, 1, 1, 0}),
       ConsistencyRule::kTimeOrder, 3},
      {"a later backwards pair comes before an earlier zero pair",
       MakePoints({0, 0, 0.5L, 0.8L, 0.6L, 1}, {0, 0, 1, 1, 1, 0}), ConsistencyRule::kTimeOrder, 4},
      {"zero pair", MakePoints({0, 0, 0.5L}, {0, 0, 0}), ConsistencyRule::kZeroPair, 1},
      {"identical pair",
       MakePoints({-1, -.8L, -.6L, -.4L, -.2L, 0.2L, 0.2L, 1}, {0, 1, 1, 1, 1, 0.4L, 0.4L, 0}),
       ConsistencyRule::kIdenticalPair, 6},
      {"jumps with different voltages pass",
       MakePoints({-1, -0.5L, -0.5L, 0.5L, 1}, {0, 1, -1, 0.2L, 0}), ConsistencyRule::kNone, 0},
      {"negative zero counts as zero", MakePoints({-1, 1}, {-0.0L, -0.0L}), ConsistencyRule::kNone,
       0},
      {"a single point meets only the voltage rules", one_point, ConsistencyRule::kNone, 0},
      {"no points after a reset", MakePoints({}, {}), ConsistencyRule::kNoPoints, 0},
  };
  for (const RuleCase& c : cases) {
    const ConsistencyVerdict verdict = CheckSupportPoints(c.points);
    EXPECT_EQ(verdict.rule, c.rule) << c.name;
    EXPECT_EQ(verdict.index, c.index) << c.name;
    EXPECT_EQ(verdict.ok(), c.rule == ConsistencyRule::kNone) << c.name;
  }
}

// Only the points in use are examined.
TEST(ConsistencyRulesTest, PointsBeyondTheCountAreIgnored) {
  SupportPoints points = MakePoints({-1, 0, 1}, {0, 1, 0});
  points.t[4] = -1.0L;
  points.u[4] = 0.7L;
  points.u[20] = 0.9L;
  EXPECT_TRUE(CheckSupportPoints(points).ok());
}

}  // namespace
}  // namespace spektralyse
