#pragma once

// The whole drawing of one view, in the window's order: the cleared canvas,
// then, while the plots are shown, the time plots and the spectral plots.
// The window paints it into its image; the figure export paints the same
// into a vector file.

#include <string>
#include <vector>

#include "drawing_surface.h"
#include "view.h"

namespace spektralyse {

void DrawView(DrawingSurface& surface, const View& view);

// The figures the drawing writes beside its plots, each as it writes it:
// the largest |U(f)| and, with a period, the fundamental frequency and the
// largest line; none while the plots are hidden. A screen reader reads
// them where a reader of the picture sees them.
std::vector<std::string> ViewFigures(const View& view);

}  // namespace spektralyse
