#pragma once

// Support points for tests, from lists of times and voltages.

#include <initializer_list>

#include "support_points.h"

namespace spektralyse {

inline SupportPoints MakePoints(std::initializer_list<long double> t,
                                std::initializer_list<long double> u) {
  SupportPoints points;
  points.count = static_cast<int>(t.size());
  int i = 1;
  for (long double v : t) points.t[i++] = v;
  i = 1;
  for (long double v : u) points.u[i++] = v;
  return points;
}

}  // namespace spektralyse
