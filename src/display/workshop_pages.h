#pragma once

// The plots and readouts of each workshop page, drawn onto a cleared page
// under its title (DrawWorkshopView draws those and picks the page).

#include <string_view>

#include "drawing_surface.h"
#include "workshop_view.h"

namespace spektralyse {

void DrawPartialSumPage(DrawingSurface& surface, const PartialSumPage& page,
                        const ColorScheme& scheme);
void DrawLinePage(DrawingSurface& surface, const LinePage& page, const ColorScheme& scheme);
void DrawEnergyPage(DrawingSurface& surface, const EnergyPage& page, const ColorScheme& scheme);

// The row of the header's line (0 the title, 1 and 2 the readouts).
inline constexpr int HeaderRow(int line) { return kWorkshopTextTop + line * kWorkshopTextLine; }

// A readout in line 1 or 2 from column x, condensed where it would run
// past the plot's right edge (a narrow window).
inline void DrawHeaderLine(DrawingSurface& surface, const PlotBox& plot, int x, int line,
                           std::string_view text) {
  surface.TextOutWithin(x, HeaderRow(line), text, plot.Right());
}

}  // namespace spektralyse
