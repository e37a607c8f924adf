#include "entry_rules.h"

#include "number_text.h"
#include "support_points.h"

namespace spektralyse {
namespace {

EntryProblem ProblemOf(EntryStatus status) {
  switch (status) {
    case EntryStatus::kConversionFailed:
      return EntryProblem::kConversionFailed;
    case EntryStatus::kInvalidCharacter:
      return EntryProblem::kInvalidCharacter;
    case EntryStatus::kOk:
      break;
  }
  return EntryProblem::kNone;
}

}  // namespace

ValueEntry CheckValueText(std::string_view typed) {
  ValueEntry entry{EntryProblem::kNone, CommaToPoint(typed), 0.0L};
  const ExtendedEntry parsed = ParseExtendedEntry(entry.text);
  entry.problem = ProblemOf(parsed.status);
  if (entry.problem != EntryProblem::kNone) return entry;
  if (parsed.value < kLowestValue || parsed.value > kHighestValue) {
    entry.problem = EntryProblem::kOutOfRange;
    return entry;
  }
  entry.value = parsed.value;
  return entry;
}

CountEntry CheckCountText(std::string_view typed) {
  CountEntry entry{EntryProblem::kNone, std::string(typed), 0};
  const IntegerEntry parsed = ParseIntegerEntry(entry.text);
  entry.problem = ProblemOf(parsed.status);
  if (entry.problem != EntryProblem::kNone) return entry;
  if (parsed.value < kFewestPoints || parsed.value > kMaxSupportPoints) {
    entry.problem = EntryProblem::kOutOfRange;
    return entry;
  }
  entry.value = parsed.value;
  return entry;
}

}  // namespace spektralyse
