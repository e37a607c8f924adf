#pragma once

// The workshop's numbers for the renderer's readouts: energy, duration and
// the two energy bandwidths of the pulse, and, with a period chosen in the
// main window, the power of the repeated pulse, the share of it in the
// partial sum of order N, and that sum's overshoot (the larger of its
// excursions above and below the range of Up, and each of them). Each is
// the core's own function of the pulse (src/signal), so the pages show the
// same values.

#include "measured_scale.h"
#include "session_state.h"

namespace spektralyse {

struct WorkshopReadouts {
  long double energy = 0.0L;                   // E (V^2 s)
  long double duration = 0.0L;                 // D (s)
  long double bandwidth_90 = 0.0L;             // B_90 (Hz)
  long double bandwidth_99 = 0.0L;             // B_99 (Hz)
  bool periodic = false;                       // whether the numbers below were computed
  long double power = 0.0L;                    // P = E / T (V^2)
  long double partial_power_fraction = 0.0L;   // sum over |n| <= N of |C_n|^2 / P
  long double overshoot_percent = 0.0L;        // the larger of the two below
  long double overshoot_above_percent = 0.0L;  // s_N above max Up, in percent of the range
  long double overshoot_below_percent = 0.0L;  // s_N below min Up, in percent of the range
  long double period = 0.0L;                   // T (s), with a period
  // The real units of a measurement, in which the CSV gives them too.
  MeasuredScale measured;
};

// The points must pass the rules of "Rechnen" (the renderer's states do).
WorkshopReadouts ComputeWorkshopReadouts(const SessionState& state, int order);

}  // namespace spektralyse
