#include "consistency_rules.h"

namespace spektralyse {

ConsistencyVerdict CheckSupportPoints(const SupportPoints& points) {
  const int n = points.count;
  if (n < 1) return {ConsistencyRule::kNoPoints, 0};
  // Exact comparisons: a stored -0 equals 0.
  if (points.u[1] != 0.0L) return {ConsistencyRule::kFirstVoltage, 1};
  if (points.u[n] != 0.0L) return {ConsistencyRule::kLastVoltage, n};
  for (int i = 1; i < n; ++i) {
    if (points.t[i + 1] < points.t[i]) return {ConsistencyRule::kTimeOrder, i};
  }
  for (int j = 1; j < n; ++j) {
    if (points.t[j] == 0.0L && points.t[j + 1] == 0.0L && points.u[j] == 0.0L &&
        points.u[j + 1] == 0.0L) {
      return {ConsistencyRule::kZeroPair, j};
    }
  }
  for (int k = 1; k < n; ++k) {
    if (points.t[k] == points.t[k + 1] && points.u[k] == points.u[k + 1]) {
      return {ConsistencyRule::kIdenticalPair, k};
    }
  }
  return {};
}

std::string ConsistencyMessage(const ConsistencyVerdict& verdict) {
  const std::string i = std::to_string(verdict.index);
  const std::string next = std::to_string(verdict.index + 1);
  switch (verdict.rule) {
    case ConsistencyRule::kNone:
      return {};
    case ConsistencyRule::kNoPoints:
      return "Bitte zuerst die Zahl der Stützstellen (2 ... 20) eingeben !\r";
    case ConsistencyRule::kFirstVoltage:
      return "Die erste Stützstelle   m u s s   die Spannung  u 1 = 0 V   haben !\r\r";
    case ConsistencyRule::kLastVoltage:
      return "Die letzte Stützstelle   m u s s   die Spannung  u " + i + " = 0 V   haben !" + "\r" +
             "\r";
    case ConsistencyRule::kTimeOrder:
      return "Die Zeiten müssen aufsteigend eingegeben werden !\r\rHier ist   " + ("t " + i) +
             " > " + ("t " + next) + "\r";
    case ConsistencyRule::kZeroPair:
      return "Aufeinander folgende Stützwerte dürfen nicht Null sein !\r\rHier sind   t" + (" " + i) +
             " = 0 ; u" + (" " + i) + " = 0   UND   t" + (" " + next) + " = 0 ; u" + (" " + next) +
             " = 0" + "\r";
    case ConsistencyRule::kIdenticalPair:
      return "Stützstellen dürfen nicht identisch sein !\r\rHier sind t" + (" " + i) + " = t" +
             (" " + next) + "  UND  u" + (" " + i) + " = u" + (" " + next) + "\r";
  }
  return {};
}

}  // namespace spektralyse
