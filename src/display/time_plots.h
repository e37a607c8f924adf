#pragma once

// The left strip: the single-shot signal U(t) with its support points, and
// with a period chosen the periodic continuation Up(t), plus the two header
// bands across the whole drawing area. The period combo box and the
// frequency combo box sit in the lower band at fixed places that the window
// owns; this drawing leaves room for them.

#include <string_view>

#include "color_scheme.h"
#include "display_settings.h"
#include "support_points.h"

namespace spektralyse {

// Number of period choices; index -1 means none is chosen.
inline constexpr int kPeriodChoiceCount = 9;
inline constexpr int kNoPeriod = -1;

// Item text of period choice 0 ... 8 as the period combo box lists it
// ("   2 s  " ... " 10 s  ").
std::string_view PeriodItemText(int index);

// Clears the canvas, sets period_T and fundamental_frequency of the settings
// from period_index (-1 or 0 ... 8) and draws both time plots.
void DrawTimePlots(DrawingSurface& surface, const SupportPoints& points, int period_index,
                   const ColorScheme& scheme, DisplaySettings& settings);

}  // namespace spektralyse
