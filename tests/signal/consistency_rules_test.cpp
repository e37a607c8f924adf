#include "consistency_rules.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "points_builder.h"

namespace spektralyse {
namespace {


struct RuleCase {
  const char* name;
  SupportPoints points;
  ConsistencyRule rule;
  int index;
  const char* message;
};

TEST(ConsistencyRulesTest, FirstViolationInRuleOrder) {
  SupportPoints twenty = MakePoints({}, {});
  twenty.count = 20;
  for (int i = 1; i <= 20; ++i) twenty.t[i] = -1.0L + 0.1L * i;
  twenty.u[20] = 0.25L;
  SupportPoints one_point = MakePoints({0.5L}, {0});

  const RuleCase cases[] = {
      {"first and last voltage wrong: only the first is named",
       MakePoints({-1, 0, 1}, {0.5L, 1, 0.3L}), ConsistencyRule::kFirstVoltage, 1,
       "Die erste St\u00fctzstelle   m u s s   die Spannung  u 1 = 0 V   haben !\r\r"},
      {"last voltage of twenty points", twenty, ConsistencyRule::kLastVoltage, 20,
       "Die letzte St\u00fctzstelle   m u s s   die Spannung  u 20 = 0 V   haben !\r\r"},
      {"last voltage of twelve points",
       MakePoints({-1, -.9L, -.8L, -.7L, -.6L, -.5L, -.4L, -.3L, -.2L, -.1L, 0, .1L},
                  {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}),
       ConsistencyRule::kLastVoltage, 12,
       "Die letzte St\u00fctzstelle   m u s s   die Spannung  u 12 = 0 V   haben !\r\r"},
      {"times run backwards", MakePoints({-1, -0.5L, 0.5L, 0.2L, 1}, {0, 1, 1, 1, 0}),
       ConsistencyRule::kTimeOrder, 3,
       "Die Zeiten m\u00fcssen aufsteigend eingegeben werden !\r\rHier ist   t 3 > t 4\r"},
      {"a later backwards pair comes before an earlier zero pair",
       MakePoints({0, 0, 0.5L, 0.8L, 0.6L, 1}, {0, 0, 1, 1, 1, 0}), ConsistencyRule::kTimeOrder,
       4, "Die Zeiten m\u00fcssen aufsteigend eingegeben werden !\r\rHier ist   t 4 > t 5\r"},
      {"zero pair", MakePoints({0, 0, 0.5L}, {0, 0, 0}), ConsistencyRule::kZeroPair, 1,
       "Aufeinander folgende St\u00fctzwerte d\u00fcrfen nicht Null sein !\r\rHier sind   t 1 = 0 ; "
       "u 1 = 0   UND   t 2 = 0 ; u 2 = 0\r"},
      {"identical pair",
       MakePoints({-1, -.8L, -.6L, -.4L, -.2L, 0.2L, 0.2L, 1}, {0, 1, 1, 1, 1, 0.4L, 0.4L, 0}),
       ConsistencyRule::kIdenticalPair, 6,
       "St\u00fctzstellen d\u00fcrfen nicht identisch sein !\r\rHier sind t 6 = t 7  UND  u 6 = u 7\r"},
      {"jumps with different voltages pass",
       MakePoints({-1, -0.5L, -0.5L, 0.5L, 1}, {0, 1, -1, 0.2L, 0}), ConsistencyRule::kNone, 0,
       ""},
      {"negative zero counts as zero", MakePoints({-1, 1}, {-0.0L, -0.0L}), ConsistencyRule::kNone,
       0, ""},
      {"a single point meets only the voltage rules", one_point, ConsistencyRule::kNone, 0, ""},
      {"no points after a reset", MakePoints({}, {}), ConsistencyRule::kNoPoints, 0,
       "Bitte zuerst die Zahl der St\u00fctzstellen (2 ... 20) eingeben !\r"},
  };
  for (const RuleCase& c : cases) {
    const ConsistencyVerdict verdict = CheckSupportPoints(c.points);
    EXPECT_EQ(verdict.rule, c.rule) << c.name;
    EXPECT_EQ(verdict.index, c.index) << c.name;
    EXPECT_EQ(ConsistencyMessage(verdict), c.message) << c.name;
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
