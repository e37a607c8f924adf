#pragma once

// Scale and axes of the plots, shared by the drawing and the window.

namespace spektralyse {

struct DisplaySettings {
  bool linear_scale = true;               // magnitude axis 0 ... 1, else -60 dB ... 0 dB
  long double f_max = 5.0L;               // upper end of the frequency axes (Hz)
  long double f_min = -1.0L;              // always -0.2 * f_max (Hz)
  long double period_T = 0.0L;  // chosen period (s); set by every time-plot redraw, 1.0 while none is chosen
  long double fundamental_frequency = 0.0L;  // 1 / period_T (Hz)
};

}  // namespace spektralyse
