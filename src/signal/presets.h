#pragma once

// The sixteen ready-made signals offered in the preset combo box.

#include <string_view>

#include "support_points.h"

namespace spektralyse {

inline constexpr int kPresetCount = 16;

// Item text of preset index 0 ... 15, exactly as the combo box lists it.
std::string_view PresetItemText(int index);

// Clears all 20 points, writes preset index 0 ... 15 and derives t_calc.
// slope and offset are left for the next PrepareSegments.
void LoadPreset(SupportPoints& points, int index);

}  // namespace spektralyse
