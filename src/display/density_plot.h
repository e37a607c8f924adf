#pragma once

// The upper right plot: |U(f)| normalised to its maximum, and the phase of
// U(f), from the samples of this redraw.

#include "spectral_density.h"
#include "spectral_plots.h"

namespace spektralyse {

// The frequency of density sample i, f_i = i * f_max / 1000 (Hz).
long double DensitySampleFrequency(const DisplaySettings& settings, int i);

// U(f_i) as SpectralDensity returns it for the scale of the settings.
SpectrumSample DensitySample(const SupportPoints& points, const DisplaySettings& settings, int i,
                             long double& spectrum_max);

// Fills the density samples from U(f), raises spectrum_max to the largest
// sampled magnitude (1e-10 for an all-zero spectrum) and normalises them.
void SampleDensity(const SupportPoints& points, const DisplaySettings& settings, SpectraData& data);

void DrawDensityPlot(DrawingSurface& surface, const DisplaySettings& settings,
                     const ColorScheme& scheme, const SpectraData& data);

}  // namespace spektralyse
