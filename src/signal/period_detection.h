#pragma once

// The period of a periodic record (a pulse train, a square wave, a sine,
// with or without moderate noise) found on its thinned curve
// (thinned_curve.h), and a section of one period to open as a pulse.
//
// Method: the curve's low and high levels are the voltages it stays below
// for 1 % and 99 % of its time (its extremes where those lie less than half
// their spread apart, as for short pulses). Edges are the crossings of the
// mid level, counted with hysteresis: a rising edge is the last upward
// crossing before the curve reaches the upper threshold, having been below
// the lower one since the last falling edge, and so on; the thresholds lie
// a fifth of the levels' spread from the mid level, so noise within them
// makes no edge. The period is the spacing of every k-th rising and every
// k-th falling edge, for the least k up to 4 (several pulses a period)
// whose spacings all lie within a tenth of their median, refined as the
// span of the edges over the periods between them. A record with no such k,
// fewer than two spacings or less than about two periods (1.9) has none.
//
// The section is one period centred on the pulse (or the k pulses of a
// period) nearest the record's middle; the pulse is the part above the mid
// level, or below it where the curve spends less time there. Its ends lie
// half the gap from the pulse, on the baseline where there is one.

#include <optional>

#include "thinned_curve.h"

namespace spektralyse {

struct DetectedPeriod {
  double period = 0.0;  // in the units of t
  double from = 0.0;    // a section of one period: from + period = to
  double to = 0.0;
};

std::optional<DetectedPeriod> DetectPeriod(const ThinnedCurve& curve);

}  // namespace spektralyse
