#pragma once

// The numbers behind the spectral plots as comma-separated text, for a
// spreadsheet or a plotting script. Each column holds one quantity in one
// unit, named in the header; a row leaves the columns empty that do not
// belong to it:
//
//   section,index,f_hz,re_vs,im_vs,magnitude_vs,magnitude_db,re_v,im_v,magnitude_v,phase_deg
//   density,i,f,re,im,|U|,dB,,,,phase          i = -200 ... 1000, f = i * f_max / 1000
//   coefficient,n,f,,,,,re,im,|C_n|,phase      n = -10 ... 50, f = n / T, only with a period
//
// A density row holds U(f) in V*s with the plots' display rules and, on the
// logarithmic scale only, its magnitude in dB below the largest of the 1201
// (the density plot's 0 dB; a magnitude below 1e-6 V*s counts as 1e-6 V*s,
// and the plot's floor of -60 dB is not applied). A coefficient row holds
// C_n = U(n / T) / T in V. Phases are in degrees. Numbers use '.' and 21
// significant digits, enough to read every 80-bit extended value back
// unchanged.
//
// Of a measurement (view.measured), three columns follow in the file's
// units (its seconds and volts, or amperes: "file_magnitude_as",
// "file_magnitude_a"): the frequency, |U(f)| and |C_n|.
//
//   ...,phase_deg,file_f_hz,file_magnitude_vs,file_magnitude_v

#include <string>

#include "view.h"

namespace spektralyse {

inline constexpr const char* kSpectrumCsvHeader =
    "section,index,f_hz,re_vs,im_vs,magnitude_vs,magnitude_db,re_v,im_v,magnitude_v,phase_deg";

std::string SpectrumCsv(const View& view);

}  // namespace spektralyse
