#pragma once

// The sixteen ready-made signals: rectangles, triangles, trapezoids, a sine
// pulse, a cos² pulse, a double rectangle and a general example. Their names
// belong to the user interface.

#include "support_points.h"

namespace spektralyse {

inline constexpr int kPresetCount = 16;

// The points of preset index 0 ... 15; all others 0.
SupportPoints PresetPoints(int index);

}  // namespace spektralyse
