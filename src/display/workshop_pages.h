#pragma once

// The plots and readouts of each workshop page, drawn onto a cleared page
// under its title (DrawWorkshopView draws those and picks the page).

#include "drawing_surface.h"
#include "workshop_view.h"

namespace spektralyse {

void DrawPartialSumPage(DrawingSurface& surface, const PartialSumPage& page,
                        const ColorScheme& scheme);
void DrawLinePage(DrawingSurface& surface, const LinePage& page, const ColorScheme& scheme);
void DrawEnergyPage(DrawingSurface& surface, const EnergyPage& page, const ColorScheme& scheme);

// The row of the header's line (0 the title, 1 and 2 the readouts).
inline constexpr int HeaderRow(int line) { return kWorkshopTextTop + line * kWorkshopTextLine; }

}  // namespace spektralyse
