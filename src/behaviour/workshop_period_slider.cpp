#include "workshop_period_slider.h"

#include <algorithm>
#include <cmath>

#include "workshop_periods.h"
#include "workshop_view.h"

namespace spektralyse {

long double SliderPeriod(const PreparedSignal& signal, int position) {
  const long double shortest = ShortestLinePeriod(signal);
  return shortest * std::pow(kLongestLinePeriod / shortest,
                             static_cast<long double>(position) / kPeriodSliderSteps);
}

int SliderPosition(const PreparedSignal& signal, long double period) {
  const long double shortest = ShortestLinePeriod(signal);
  return static_cast<int>(std::lround(std::log(period / shortest) /
                                      std::log(kLongestLinePeriod / shortest) *
                                      kPeriodSliderSteps));
}

long double PlayStartPeriod(const PreparedSignal& signal, long double period) {
  if (SliderPosition(signal, period) == kPeriodSliderSteps) return ShortestLinePeriod(signal);
  return period;
}

long double NextPlayedPeriod(const PreparedSignal& signal, long double period) {
  const long double shortest = ShortestLinePeriod(signal);
  const long double frames = kPlaySeconds * 1000.0 / kPlayFrameMilliseconds;
  const long double factor = std::pow(kLongestLinePeriod / shortest, 1.0L / frames);
  return std::min(period * factor, kLongestLinePeriod);
}

}  // namespace spektralyse
