#pragma once

// The lower right plot, drawn while a period is chosen: the lines |C_n| and
// the angles of C_n at f = n / T over thin copies of the density curves.

#include "spectral_plots.h"

namespace spektralyse {

// Draws the frame and the thin curves, evaluates the coefficients (which may
// raise spectrum_max), refills the table's texts and draws the lines.
void DrawLineSpectrum(DrawingSurface& surface, const SupportPoints& points,
                      const DisplaySettings& settings, const ColorScheme& scheme, SpectraData& data,
                      CoefficientTable& table);

}  // namespace spektralyse
