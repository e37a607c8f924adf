// A section of a thinned curve: its ends on the polyline (on the inner side
// of a jump), the candidates between, and envelopes that still bound the
// samples dropped within it.

#include "curve_section.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "sample_thinning.h"
#include "segment_distance.h"

namespace spektralyse {
namespace {

// Candidates at 0, 1, 2 (a jump from 1 to 3), 3 and 5.
ThinnedCurve SmallCurve() {
  ThinnedCurve curve;
  curve.t = {0, 1, 2, 2, 3, 5};
  curve.u = {0, 1, 1, 3, 3, 0};
  curve.sample = {0, 10, 20, 21, 30, 50};
  curve.envelope = {0.1, 0.2, 0.0, 0.3, 0.4};
  return curve;
}

struct SectionCase {
  const char* name;
  double from;
  double to;
  ThinnedCurve expected;
};

TEST(CurveSection, EndsOnThePolylineWithTheCandidatesBetween) {
  const std::size_t cut = kInterpolated;
  const SectionCase cases[] = {
      {"ends inside segments",
       0.5,
       4.0,
       {{0.5, 1, 2, 2, 3, 4},
        {0.5, 1, 1, 3, 3, 1.5},
        {cut, 10, 20, 21, 30, cut},
        {0.1, 0.2, 0.0, 0.3, 0.4}}},
      {"from a jump: after it", 2.0, 3.0, {{2, 3}, {3, 3}, {21, 30}, {0.3}}},
      {"to a jump: before it", 1.0, 2.0, {{1, 2}, {1, 1}, {10, 20}, {0.2}}},
      {"within one segment", 3.5, 4.5, {{3.5, 4.5}, {2.25, 0.75}, {cut, cut}, {0.4}}},
      {"clipped to the curve", -1.0, 9.0, SmallCurve()},
  };
  for (const SectionCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ThinnedCurve section = CurveSection(SmallCurve(), c.from, c.to);
    EXPECT_EQ(section.t, c.expected.t);
    EXPECT_EQ(section.u, c.expected.u);
    EXPECT_EQ(section.sample, c.expected.sample);
    EXPECT_EQ(section.envelope, c.expected.envelope);
  }
}

// A noisy record with jumps, thinned with a small cap: every sample inside
// a section lies within its segment's envelope.
TEST(CurveSection, EnvelopesBoundTheSamplesWithin) {
  std::mt19937 random(2);
  std::normal_distribution<double> noise(0.0, 0.05);
  std::vector<double> t;
  std::vector<double> u;
  SampleThinning thinning(128);
  for (int k = 0; k < 50000; ++k) {
    t.push_back(k % 1000 == 1 ? t.back() : k * 1e-4);
    u.push_back((k / 1000) % 2 + std::sin(7.0 * t.back()) + noise(random));
    thinning.Add(t.back(), u.back());
  }
  const ThinnedCurve curve = thinning.Curve();
  for (const auto& [from, to] : {std::pair{0.123, 0.4567}, std::pair{3.0001, 4.999}}) {
    const ThinnedCurve section = CurveSection(curve, from, to);
    ASSERT_EQ(section.t.front(), from);
    ASSERT_EQ(section.t.back(), to);
    std::size_t segment = 0;
    for (std::size_t j = 0; j < t.size(); ++j) {
      if (t[j] <= from || t[j] >= to) continue;
      // The segment whose candidates' samples lie around j; the section's
      // ends are no samples.
      while (segment + 2 < section.size() && section.sample[segment + 1] <= j) ++segment;
      if (section.sample[segment] == j || section.sample[segment + 1] == j) continue;
      const double distance =
          DistanceFromSegment(section.t[segment], section.u[segment], section.t[segment + 1],
                              section.u[segment + 1], t[j], u[j]);
      ASSERT_LE(distance, section.envelope[segment] + 1e-12) << "sample " << j;
    }
  }
}

}  // namespace
}  // namespace spektralyse
