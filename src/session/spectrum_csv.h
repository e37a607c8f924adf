#pragma once

// The numbers behind the spectral plots as comma-separated text, for a
// spreadsheet or a plotting script:
//
//   section,index,f_hz,re,im,magnitude,phase_deg
//   density,i,f,re,im,magnitude,phase          i = -200 ... 1000, f = i * f_max / 1000
//   coefficient,n,f,re,im,magnitude,phase      n = -10 ... 50, f = n / T, only with a period
//
// A density row holds U(f) as the plots show it on their scale (re, im in
// V*s; magnitude in V*s or dB, not normalised; phase in degrees). A coefficient row holds C_n = U(n
// / T) / T (re, im and the linear magnitude in V; phase in degrees). Numbers use '.' and 21
// significant digits, enough to read every 80-bit extended value back unchanged.

#include <string>

#include "view.h"

namespace spektralyse {

inline constexpr const char* kSpectrumCsvHeader = "section,index,f_hz,re,im,magnitude,phase_deg";

std::string SpectrumCsv(const View& view);

}  // namespace spektralyse
