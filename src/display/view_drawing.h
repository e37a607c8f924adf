#pragma once

// The whole drawing of one view, in the window's order: the cleared canvas,
// then, while the plots are shown, the time plots and the spectral plots.
// The window paints it into its image; the figure export paints the same
// into a vector file.

#include "drawing_surface.h"
#include "view.h"

namespace spektralyse {

void DrawView(DrawingSurface& surface, const View& view);

}  // namespace spektralyse
