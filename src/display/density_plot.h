#pragma once

// The upper right plot: |U(f)| normalised to its largest sampled value, and
// the phase of U(f).

#include <string>

#include "spectral_plots.h"

namespace spektralyse {

void DrawDensityPlot(DrawingSurface& surface, const View& view);
// The largest |U(f)| as the plot writes it: "| U max ( f ) | = 1.000E+00 Vs".
std::string LargestDensityText(const View& view);

}  // namespace spektralyse
