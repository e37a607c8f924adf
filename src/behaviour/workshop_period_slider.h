#pragma once

// The workshop's slider of page 2's period T, in the window and on the web
// page: logarithmic steps from the shortest period the pulse allows to
// 200 s, and the frames that play T from where it is up to 200 s.

#include "support_points.h"

namespace spektralyse {

inline constexpr int kPeriodSliderSteps = 1000;
// Playing moves T at 60 frames a second over the whole range in
// kPlaySeconds.
inline constexpr int kPlayFrameMilliseconds = 16;
inline constexpr double kPlaySeconds = 6.0;

// The period at a position of the slider (0 ... kPeriodSliderSteps), and
// the position nearest to a period.
long double SliderPeriod(const PreparedSignal& signal, int position);
int SliderPosition(const PreparedSignal& signal, long double period);
// Where playing starts from `period`: there, or from the shortest period
// again once T has reached the end.
long double PlayStartPeriod(const PreparedSignal& signal, long double period);
// The period one frame of playing after `period`: the same factor every
// frame, so that T grows evenly on the slider's scale; 200 s at most.
long double NextPlayedPeriod(const PreparedSignal& signal, long double period);

}  // namespace spektralyse
