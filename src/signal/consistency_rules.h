#pragma once

// The rules a hand-entered signal must satisfy before it is computed:
// it starts and ends at 0 V, its times never run backwards, and no two
// neighbouring points coincide.

#include "support_points.h"

namespace spektralyse {

enum class ConsistencyRule {
  kNone,           // every rule holds
  kNoPoints,       // count is 0 (after a reset): there is nothing to check
  kFirstVoltage,   // u[1] is not 0
  kLastVoltage,    // u[count] is not 0
  kTimeOrder,      // t[i+1] < t[i]
  kZeroPair,       // t[j], t[j+1], u[j], u[j+1] all 0
  kIdenticalPair,  // t[k] = t[k+1] and u[k] = u[k+1]
};

struct ConsistencyVerdict {
  ConsistencyRule rule = ConsistencyRule::kNone;
  int index = 0;  // the point the message names (first of a pair; count for the last voltage)
  bool ok() const { return rule == ConsistencyRule::kNone; }
};

// Tests the rules in their fixed order and reports the first violation.
ConsistencyVerdict CheckSupportPoints(const SupportPoints& points);

}  // namespace spektralyse
