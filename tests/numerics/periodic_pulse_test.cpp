// The pulse repeated with a period: its values (midpoints on jumps, the
// copies touching), its range over a period, and the period's guard.

#include "periodic_pulse.h"

#include <gtest/gtest.h>

#include <string>

#include "points_builder.h"
#include "presets.h"

namespace spektralyse {
namespace {

struct ValueCase {
  std::string name;
  SupportPoints points;
  long double period;
  long double t;
  long double expected;
};

const SupportPoints kRectangle = MakePoints({-0.5L, -0.5L, 0.5L, 0.5L}, {0, 1, 1, 0});
// A jump at its start, then down to 0 V at its end: at T = 1 s the end of
// one copy (0 V) touches the start of the next (1 V after the jump).
const SupportPoints kSawtooth = MakePoints({0, 0, 1}, {0, 1, 0});
// The middle of three equal times is a point of no width.
const SupportPoints kSpike = MakePoints({-0.5L, 0, 0, 0, 0.5L}, {0, 0, 0.8L, 0, 0});

TEST(PeriodicPulseTest, Values) {
  const ValueCase cases[] = {
      {"inside the pulse", kRectangle, 4, 0.25L, 1},
      {"inside a later copy", kRectangle, 4, 8.25L, 1},
      {"inside an earlier copy", kRectangle, 4, -7.75L, 1},
      {"between the copies", kRectangle, 4, 1.5L, 0},
      {"on the rising jump", kRectangle, 4, -0.5L, 0.5L},
      {"on the falling jump of a later copy", kRectangle, 4, 4.5L, 0.5L},
      {"on a ramp", kSawtooth, 1, 0.25L, 0.75L},
      {"where the copies touch", kSawtooth, 1, 0, 0.5L},
      {"where later copies touch", kSawtooth, 1, 3, 0.5L},
      {"copies of a rectangle filling the period", PresetPoints(12), 1, 2, 1},
      {"a period below the pulse's length is raised to it", kSawtooth, 0.5L, 0.25L, 0.75L},
      {"on a point of no width", kSpike, 2, 0, 0},
      {"one point", MakePoints({0.25L}, {0.5L}), 2, 0.25L, 0},
  };
  for (const ValueCase& c : cases) {
    EXPECT_NEAR(PeriodicPulseValue(PrepareSignal(c.points), c.period, c.t), c.expected, 1e-18L)
        << c.name;
  }
}

struct RangeCase {
  std::string name;
  SupportPoints points;
  long double period;
  long double min;
  long double max;
};

TEST(PeriodicPulseTest, RangeOverAPeriod) {
  const RangeCase cases[] = {
      {"a gap between the copies adds 0 V", MakePoints({-1, -0.5L, 0.5L}, {0, 0.5L, 0}), 4, 0,
       0.5L},
      {"a negative pulse", PresetPoints(5), 2, -1, 1},
      {"copies filling the period leave no 0 V", PresetPoints(12), 1, 1, 1},
      {"a point of no width is no value", kSpike, 2, 0, 0},
      {"no points", SupportPoints{}, 2, 0, 0},
  };
  for (const RangeCase& c : cases) {
    const ValueRange range = PeriodicPulseRange(PrepareSignal(c.points), c.period);
    EXPECT_EQ(range.min, c.min) << c.name;
    EXPECT_EQ(range.max, c.max) << c.name;
  }
}

TEST(PeriodicPulseTest, PeriodIsAtLeastThePulsesLength) {
  const PreparedSignal signal = PrepareSignal(PresetPoints(0));  // -0.9995 ... 0.9995 s
  EXPECT_EQ(PulseLength(signal), 1.999L);
  EXPECT_EQ(SeriesPeriod(signal, 1.0L), 1.999L);
  EXPECT_EQ(SeriesPeriod(signal, 2.0L), 2.0L);
  EXPECT_EQ(PulseLength(PrepareSignal(MakePoints({0.3L}, {0}))), 0.0L);
}

}  // namespace
}  // namespace spektralyse
