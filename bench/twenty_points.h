#pragma once

// The benchmarks' pulse, the hardest the window takes: twenty points with
// five jumps spread over the support range, as they are typed.

#include <array>

#include "entry_rules.h"
#include "support_points.h"

namespace spektralyse {

struct TypedPoint {
  const char* t;
  const char* u;
};

inline constexpr std::array<TypedPoint, 20> kTwentyTypedPoints = {{
    {"-0.95", "0"},   {"-0.8", "0.3"},  {"-0.8", "-0.7"}, {"-0.61", "-0.2"}, {"-0.5", "0.5"},
    {"-0.5", "0.9"},  {"-0.33", "0.4"}, {"-0.2", "-0.1"}, {"-0.05", "-0.6"}, {"0.1", "0.2"},
    {"0.1", "1"},     {"0.22", "0.75"}, {"0.37", "0.3"},  {"0.5", "0.1"},    {"0.5", "-0.4"},
    {"0.63", "-0.2"}, {"0.7", "0.05"},  {"0.8", "0.6"},   {"0.8", "0.25"},   {"0.9", "0"},
}};

// The same points read as the edits read them.
inline SupportPoints TwentyTypedPoints() {
  SupportPoints points;
  points.count = static_cast<int>(kTwentyTypedPoints.size());
  for (int i = 1; i <= points.count; ++i) {
    points.t[i] = CheckValueText(kTwentyTypedPoints[i - 1].t).value;
    points.u[i] = CheckValueText(kTwentyTypedPoints[i - 1].u).value;
  }
  return points;
}

}  // namespace spektralyse
