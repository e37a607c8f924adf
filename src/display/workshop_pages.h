#pragma once

// The plots and readouts of each workshop page, drawn onto a cleared page
// under its header (DrawWorkshopView draws that and picks the page).

#include <string>
#include <vector>

#include "drawing_surface.h"
#include "workshop_view.h"

namespace spektralyse {

void DrawPartialSumPage(DrawingSurface& surface, const PartialSumPage& page,
                        const ColorScheme& scheme);
void DrawLinePage(DrawingSurface& surface, const LinePage& page, const ColorScheme& scheme);
void DrawEnergyPage(DrawingSurface& surface, const EnergyPage& page, const ColorScheme& scheme);

// The readouts of each page for its header, a line each (UTF-8); runs of
// two or more spaces separate the readouts within a line.
std::vector<std::string> PartialSumReadouts(const PartialSumPage& page);
std::vector<std::string> LineReadouts(const LinePage& page);
std::vector<std::string> EnergyReadouts(const EnergyPage& page);

}  // namespace spektralyse
