#pragma once

// The lower right plot, drawn while a period is chosen: the lines |C_n| and
// the angles of C_n at f = n / T over thin copies of the density curves.

#include <string>

#include "spectral_plots.h"

namespace spektralyse {

void DrawLineSpectrum(DrawingSurface& surface, const View& view);
// The largest line in volts as the plot writes it, from the largest sampled
// density (the lines may still top it).
std::string LargestLineText(const View& view);

}  // namespace spektralyse
