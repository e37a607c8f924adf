// The changes measured points need before the session takes them: each
// proposed only where it is needed, with its offset or factor, the points
// they give, and the session's rules holding for whatever comes out.

#include "measured_changes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "polyline_reduction.h"
#include "session.h"

namespace spektralyse {
namespace {

std::vector<WrittenPoint> Written(const std::vector<std::pair<std::string, std::string>>& pairs) {
  std::vector<WrittenPoint> points;
  int line = 1;
  for (const auto& [t, u] : pairs) points.push_back({t, u, ++line});
  return points;
}

std::vector<std::pair<std::string, std::string>> Texts(const std::vector<WrittenPoint>& points) {
  std::vector<std::pair<std::string, std::string>> texts;
  for (const WrittenPoint& point : points) texts.emplace_back(point.t, point.u);
  return texts;
}

TEST(MeasuredChanges, PointsThatFitStayAsWritten) {
  const auto measured = Written({{"-0,5", "0"}, {"-0.5", "1"}, {"0.1", "1"}, {"1", "0"}});
  const MeasuredChanges changes = ProposeMeasuredChanges(measured);
  EXPECT_TRUE(changes.ok());
  EXPECT_FALSE(changes.Any());
  EXPECT_EQ(changes.samples, 4);
  EXPECT_EQ(Texts(changes.points), Texts(measured));
}

struct FitCase {
  const char* name;
  std::vector<std::pair<std::string, std::string>> measured;
  long double shift, time_factor, baseline, voltage_factor;
  bool zero_at_start, zero_at_end;
  std::vector<std::pair<std::string, std::string>> points;
};

std::vector<FitCase> FitCases() {
  return {
      // Within 2 s: centred, not scaled.
      {"shifted",
       {{"0.5", "0"}, {"1", "1"}, {"2", "0"}},
       -1.25L,
       1,
       0,
       1,
       false,
       false,
       {{"-0.75", "0"}, {"-0.25", "1"}, {"0.75", "0"}}},
      // 5 s: 0.2 brings them to 0 ... 1 s, which fits without a shift.
      {"scaled",
       {{"0", "0"}, {"2.5", "1"}, {"5", "0"}},
       0,
       0.2L,
       0,
       1,
       false,
       false,
       {{"0", "0"}, {"0.5", "1"}, {"1", "0"}}},
      // 2500 s: 0.0005 gives 1.25 s, centred.
      {"scaled and shifted",
       {{"0", "0"}, {"1000", "1"}, {"2500", "0"}},
       -1250,
       0.0005L,
       0,
       1,
       false,
       false,
       {{"-0.625", "0"}, {"-0.125", "1"}, {"0.625", "0"}}},
      {"baseline",
       {{"-1", "0.2"}, {"0", "0.9"}, {"1", "0.2"}},
       0,
       1,
       0.2L,
       1,
       false,
       false,
       {{"-1", "0"}, {"0", "0.7"}, {"1", "0"}}},
      // Ends at about one level: their mean goes, and each end gets its 0 V.
      {"baseline between two ends",
       {{"-1", "0.21"}, {"0", "-0.8"}, {"1", "0.19"}},
       0,
       1,
       0.2L,
       1,
       true,
       true,
       {{"-1", "0"}, {"-1", "0.01"}, {"0", "-1"}, {"1", "-0.01"}, {"1", "0"}}},
      // A step is no offset: the ends are too far apart.
      {"a step ends with a 0 V point",
       {{"-1", "0"}, {"0", "0.5"}, {"1", "0.5"}},
       0,
       1,
       0,
       1,
       false,
       true,
       {{"-1", "0"}, {"0", "0.5"}, {"1", "0.5"}, {"1", "0"}}},
      {"ends on both sides of 0 V",
       {{"-1", "0.1"}, {"0", "0.9"}, {"1", "-0.1"}},
       0,
       1,
       0,
       1,
       true,
       true,
       {{"-1", "0"}, {"-1", "0.1"}, {"0", "0.9"}, {"1", "-0.1"}, {"1", "0"}}},
      // 3.3 V: 0.5 would leave 1.65 V, 0.2 leaves 0.66 V.
      {"voltages scaled",
       {{"-1", "0"}, {"0", "3.3"}, {"0.5", "-1.2"}, {"1", "0"}},
       0,
       1,
       0,
       0.2L,
       false,
       false,
       {{"-1", "0"}, {"0", "0.66"}, {"0.5", "-0.24"}, {"1", "0"}}},
      // Exactly 2 s and 1 V fit as they are.
      {"at the edges",
       {{"-1", "0"}, {"0", "-1"}, {"1", "0"}},
       0,
       1,
       0,
       1,
       false,
       false,
       {{"-1", "0"}, {"0", "-1"}, {"1", "0"}}},
  };
}

TEST(MeasuredChanges, EachChangeWhereItIsNeeded) {
  for (const FitCase& c : FitCases()) {
    SCOPED_TRACE(c.name);
    const MeasuredChanges changes = ProposeMeasuredChanges(Written(c.measured));
    ASSERT_TRUE(changes.ok());
    EXPECT_EQ(changes.shift, c.shift);
    EXPECT_EQ(changes.time_factor, c.time_factor);
    EXPECT_EQ(changes.baseline, c.baseline);
    EXPECT_EQ(changes.voltage_factor, c.voltage_factor);
    EXPECT_EQ(changes.zero_added_at_start, c.zero_at_start);
    EXPECT_EQ(changes.zero_added_at_end, c.zero_at_end);
    EXPECT_FALSE(changes.Reduced());
    EXPECT_EQ(Texts(changes.points), c.points);
  }
}

// A time that goes back is named; equal times are a jump.
TEST(MeasuredChanges, TimesMustNotGoBack) {
  MeasuredChanges changes =
      ProposeMeasuredChanges(Written({{"0", "0"}, {"0.5", "1"}, {"0.2", "1"}, {"1", "0"}}));
  EXPECT_EQ(changes.problem, MeasuredOrderProblem::kTimeGoesBack);
  EXPECT_EQ(changes.point, 3);
  changes = ProposeMeasuredChanges(Written({{"0", "0"}, {"0", "1"}, {"1", "1"}, {"1", "0"}}));
  EXPECT_TRUE(changes.ok());
  EXPECT_FALSE(changes.Any());
}

// What the entry rules cannot read at all is the session's to name.
TEST(MeasuredChanges, UnreadableNumbersGetNoChanges) {
  const auto measured = Written({{"0", "0"}, {"1e99999", "5"}, {"3", "0"}});
  const MeasuredChanges changes = ProposeMeasuredChanges(measured);
  EXPECT_TRUE(changes.ok());
  EXPECT_FALSE(changes.Any());
  EXPECT_EQ(Texts(changes.points), Texts(measured));
}

// Many samples: at most 20 kept, the first and the last among them, kept
// as written; the deviation is the polyline's own, in the file's volts.
TEST(MeasuredChanges, ManySamplesAreReduced) {
  std::vector<std::pair<std::string, std::string>> pairs;
  std::vector<double> t;
  std::vector<double> u;
  for (int k = 0; k <= 400; ++k) {
    t.push_back(-1.0 + k / 200.0);
    u.push_back(std::round(1000.0 * std::sin(k * 3.14159265358979 / 400) * std::cos(k / 40.0)) /
                1000.0);
    pairs.emplace_back(std::to_string(t.back()), std::to_string(u.back()));
  }
  const MeasuredChanges changes = ProposeMeasuredChanges(Written(pairs));
  ASSERT_TRUE(changes.Reduced());
  EXPECT_FALSE(changes.Fitted());
  EXPECT_EQ(changes.samples, 401);
  EXPECT_LE(changes.kept, 20);
  ASSERT_EQ(changes.points.size(), static_cast<std::size_t>(changes.kept));
  EXPECT_EQ(changes.points.front().t, pairs.front().first);
  EXPECT_EQ(changes.points.back().t, pairs.back().first);
  std::vector<std::size_t> kept;
  for (const WrittenPoint& point : changes.points) {
    const auto found = std::find_if(pairs.begin(), pairs.end(), [&](const auto& pair) {
      return pair.first == point.t && pair.second == point.u;
    });
    ASSERT_NE(found, pairs.end()) << point.t;
    kept.push_back(static_cast<std::size_t>(found - pairs.begin()));
  }
  EXPECT_DOUBLE_EQ(static_cast<double>(changes.deviation), PolylineDeviation(t, u, kept));
  EXPECT_GT(changes.deviation, 0.0L);
}

TEST(MeasuredChanges, TheDeviationIsInTheMeasuredVolts) {
  std::vector<std::pair<std::string, std::string>> pairs;
  for (int k = 0; k < 30; ++k) {
    pairs.emplace_back(std::to_string(k / 30.0), k == 0 || k == 29 ? "0" : (k % 2 ? "4" : "3"));
  }
  const MeasuredChanges changes = ProposeMeasuredChanges(Written(pairs));
  EXPECT_EQ(changes.voltage_factor, 0.2L);
  ASSERT_TRUE(changes.Reduced());
  // The zigzag of 1 V between 3 and 4 V: ten samples must go, at best two
  // at a time on a segment from 4 V to 3 V three samples on, which misses
  // each by 2/3 V.
  EXPECT_NEAR(static_cast<double>(changes.deviation), 2.0 / 3.0, 1e-5);
}

// Whatever comes out opens: random tables of every size, range and offset.
TEST(MeasuredChanges, TheResultPassesTheSessionsRules) {
  std::mt19937 random(11);
  std::uniform_int_distribution<int> size_of(2, 120);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  std::uniform_int_distribution<int> power_of(-7, 4);
  std::bernoulli_distribution chance(0.2);
  for (int trial = 0; trial < 400; ++trial) {
    const int n = trial % 50 == 0 ? 2500 : size_of(random);
    const double time_scale = std::pow(10.0, power_of(random));
    const double time_offset = chance(random) ? 0.0 : unit(random) * time_scale * 3;
    const double voltage_scale = std::pow(10.0, power_of(random));
    const double offset = chance(random) ? unit(random) * voltage_scale : 0.0;
    std::vector<double> times;
    for (int k = 0; k < n; ++k) times.push_back(time_offset + unit(random) * time_scale);
    std::sort(times.begin(), times.end());
    std::vector<std::pair<std::string, std::string>> pairs;
    for (int k = 0; k < n; ++k) {
      if (k > 0 && chance(random)) times[k] = times[k - 1];
      const double u = (k == 0 || k == n - 1) && chance(random) ? 0.0 : unit(random);
      char t_text[40];
      char u_text[40];
      std::snprintf(t_text, sizeof t_text, "%.9g", times[k]);
      std::snprintf(u_text, sizeof u_text, "%.9g", offset + u * voltage_scale);
      pairs.emplace_back(t_text, u_text);
    }
    SCOPED_TRACE(testing::Message() << "trial " << trial << ", n " << n << ", first "
                                    << pairs.front().first << ", last " << pairs.back().first);
    const MeasuredChanges changes = ProposeMeasuredChanges(Written(pairs));
    ASSERT_TRUE(changes.ok());
    EXPECT_LE(changes.points.size(), 20u);
    Session session;
    const OpenVerdict verdict = session.OpenPoints(changes.points);
    EXPECT_TRUE(verdict.ok()) << static_cast<int>(verdict.problem) << " at point " << verdict.point
                              << ", rule " << static_cast<int>(verdict.rule.rule);
  }
}

}  // namespace
}  // namespace spektralyse
