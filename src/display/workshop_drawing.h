#pragma once

// The whole drawing of a workshop page: the page cleared to its size, its
// header (title and readouts, or, while the session's points form no pulse,
// a hint), then its plots. The window paints it into a page's image; the renderer
// paints the three pages one under the other into one picture.

#include <span>

#include "drawing_surface.h"
#include "workshop_view.h"

namespace spektralyse {

void DrawWorkshopView(DrawingSurface& surface, const WorkshopView& view);

// The size of each page in the renderer's picture (logical pixels).
inline constexpr WorkshopCanvas kWorkshopPicturePage{1000, 560, 1.0};
inline constexpr int kWorkshopPageCount = 3;
inline constexpr WorkshopPage kWorkshopPages[kWorkshopPageCount] = {
    WorkshopPage::kPartialSums, WorkshopPage::kSeriesToIntegral, WorkshopPage::kEnergy};

// The views, each computed for kWorkshopPicturePage (with the header rows
// it needs there), one under the other, with a line between them.
void DrawWorkshopPicture(DrawingSurface& surface, std::span<const WorkshopView> views);

}  // namespace spektralyse
