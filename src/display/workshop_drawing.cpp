#include "workshop_drawing.h"

#include "workshop_axes.h"
#include "workshop_header.h"
#include "workshop_pages.h"
#include "workshop_shifted_surface.h"

namespace spektralyse {

void DrawWorkshopView(DrawingSurface& surface, const WorkshopView& view) {
  ClearWorkshopPage(surface, view.scheme, view.canvas);
  DrawWorkshopHeader(surface, view);
  if (!view.pulse_ready) return;
  switch (view.page) {
    case WorkshopPage::kPartialSums:
      DrawPartialSumPage(surface, view.partial_sums, view.scheme);
      break;
    case WorkshopPage::kSeriesToIntegral:
      DrawLinePage(surface, view.lines, view.scheme);
      break;
    case WorkshopPage::kEnergy:
      DrawEnergyPage(surface, view.energy, view.scheme);
      break;
  }
}

void DrawWorkshopPicture(DrawingSurface& surface, std::span<const WorkshopView> views) {
  int top = 0;
  for (const WorkshopView& view : views) {
    WorkshopShiftedSurface page(surface, top);
    DrawWorkshopView(page, view);
    if (top > 0) {
      // The line between this page and the one above.
      surface.SetPenColor(view.scheme.axis_color);
      surface.SetPenStyle(PenStyle::kSolid);
      surface.SetPenWidth(1);
      DrawLine(surface, 0, top, view.canvas.width, top);
    }
    top += view.canvas.height;
  }
}

}  // namespace spektralyse
