#pragma once

// The start of every drawing: the whole canvas in the window colour.

#include "color_scheme.h"
#include "drawing_surface.h"

namespace spektralyse {

// Paints the whole client area in the window colour and leaves a clear
// brush with pen and font in axis_color.
void ClearCanvas(DrawingSurface& surface, const ColorScheme& scheme);

}  // namespace spektralyse
