#include "view_choices.h"

#include <array>
#include <cassert>

namespace spektralyse {
namespace {

struct PeriodChoice {
  long double period;    // s
  long double axis_end;  // s
};

constexpr std::array<PeriodChoice, kPeriodChoiceCount> kPeriodChoices{{
    {2.0L, 3.0L},
    {2.5L, 4.0L},
    {3.0L, 5.0L},
    {3.5L, 5.0L},
    {4.0L, 6.0L},
    {5.0L, 7.0L},
    {6.0L, 8.0L},
    {8.0L, 10.0L},
    {10.0L, 12.0L},
}};

// Without a period the upper plot shows a little more than the support range.
constexpr long double kUnsetAxisEnd = 1.2L;

constexpr std::array<long double, kFrequencyRangeCount> kFrequencyRanges = {0.25L, 0.5L, 1.0L, 2.0L,
                                                                            5.0L};

}  // namespace

long double PeriodOf(int choice) {
  assert(choice >= 0 && choice < kPeriodChoiceCount);
  return kPeriodChoices[choice].period;
}

long double TimeAxisEnd(int choice) {
  assert(choice >= kNoPeriod && choice < kPeriodChoiceCount);
  return choice == kNoPeriod ? kUnsetAxisEnd : kPeriodChoices[choice].axis_end;
}

long double FrequencyRangeOf(int range) {
  assert(range >= 0 && range < kFrequencyRangeCount);
  return kFrequencyRanges[range];
}

}  // namespace spektralyse
