#pragma once

// The left strip: the single-shot signal U(t) with its support points, and
// with a period chosen the periodic continuation Up(t), plus the two header
// bands across the whole drawing area. The period list and the frequency
// list sit in the lower band at fixed places that the window owns; this
// drawing leaves room for them.

#include "drawing_surface.h"
#include "view.h"

namespace spektralyse {

// Draws the header bands and both time plots onto a cleared canvas.
void DrawTimePlots(DrawingSurface& surface, const View& view);

}  // namespace spektralyse
