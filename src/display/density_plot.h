#pragma once

// The upper right plot: |U(f)| normalised to its largest sampled value, and
// the phase of U(f).

#include "spectral_plots.h"

namespace spektralyse {

void DrawDensityPlot(DrawingSurface& surface, const View& view);

}  // namespace spektralyse
