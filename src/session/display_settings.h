#pragma once

// The scale and the axes of one drawing, as the view derives them from the
// session's choices.

namespace spektralyse {

struct DisplaySettings {
  bool linear_scale = true;                  // magnitude axis 0 ... 1, else -60 dB ... 0 dB
  long double f_max = 5.0L;                  // upper end of the frequency axes (Hz)
  long double f_min = -1.0L;                 // -0.2 * f_max (Hz)
  long double period_T = 1.0L;               // the chosen period (s); 1 while none is chosen
  long double fundamental_frequency = 1.0L;  // 1 / period_T (Hz)
  long double t_axis_end = 1.2L;             // right end of the time axes (s)
};

}  // namespace spektralyse
