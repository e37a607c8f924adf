#pragma once

// The numbers behind the spectral plots as comma-separated text, for a
// spreadsheet or a plotting script:
//
//   section,index,f_hz,re,im,magnitude,phase_deg
//   density,i,f,re,im,magnitude,phase          i = -200 ... 1000, f = i * f_max / 1000
//   coefficient,n,f,re,im,magnitude,phase      n = -10 ... 50, f = n / T, only with a period
//
// A density row holds U(f) exactly as SpectralDensity returns it for the
// scale (re, im in V*s; magnitude in V*s or dB, not normalised; phase in
// degrees). A coefficient row holds C_n = U(n / T) / T (re, im and the linear
// magnitude in V; phase in degrees). Numbers use '.' and 21 significant
// digits, enough to read every extended value back unchanged.

#include <string>

#include "display_settings.h"
#include "support_points.h"

namespace spektralyse {

inline constexpr const char* kSpectrumCsvHeader = "section,index,f_hz,re,im,magnitude,phase_deg";

// settings as the last redraw left them (f_max, the scale, and with a
// period period_T and fundamental_frequency).
std::string SpectrumCsv(SupportPoints points, const DisplaySettings& settings, bool period_chosen);

}  // namespace spektralyse
