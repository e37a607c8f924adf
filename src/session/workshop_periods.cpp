#include "workshop_periods.h"

#include <algorithm>

#include "consistency_rules.h"
#include "number_text.h"
#include "periodic_pulse.h"
#include "view_choices.h"

namespace spektralyse {

bool PulseReady(const SessionState& state) { return CheckSupportPoints(state.points).ok(); }

long double PartialSumPeriod(const SessionState& state, const PreparedSignal& signal) {
  if (state.period != kNoPeriod) return PeriodOf(state.period);
  // The list runs from the shortest period to the longest.
  for (int choice = 0; choice < kPeriodChoiceCount; ++choice) {
    if (PeriodOf(choice) >= 2.0L * PulseLength(signal)) return PeriodOf(choice);
  }
  return PeriodOf(kPeriodChoiceCount - 1);
}

long double ShortestLinePeriod(const PreparedSignal& signal) {
  return std::max(kShortestLinePeriod, PulseLength(signal));
}

long double FollowedLinePeriod(const SessionState& state) {
  return state.period == kNoPeriod ? kLinePeriodDefault : PeriodOf(state.period);
}

long double LinePeriod(const SessionState& state, const PreparedSignal& signal,
                       const WorkshopChoices& choices) {
  const long double period = choices.line_period.value_or(FollowedLinePeriod(state));
  return std::clamp(period, ShortestLinePeriod(signal), kLongestLinePeriod);
}

std::optional<long double> LinePeriodOfText(std::string_view text) {
  const ExtendedEntry entry = ParseExtendedEntry(text);
  if (entry.status != EntryStatus::kOk || !(entry.value >= kShortestLinePeriod) ||
      !(entry.value <= kLongestLinePeriod)) {
    return std::nullopt;
  }
  return entry.value;
}

}  // namespace spektralyse
