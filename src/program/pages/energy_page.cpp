#include "energy_page.h"

#include "workshop_control_texts.h"
#include "workshop_csv.h"
#include "workshop_drawing.h"
#include "workshop_header.h"
#include "workshop_periods.h"
#include "workshop_view_page.h"

namespace spektralyse {

std::string EnergyWorkshopPage::Title() const { return WorkshopTab(WorkshopPage::kEnergy); }

std::unique_ptr<PageView> EnergyWorkshopPage::Compute(DrawingSurface& surface,
                                                      const SessionState& state,
                                                      const WorkshopCanvas& canvas) {
  WorkshopView view = ComputeFittedView(surface, canvas, [&](const WorkshopCanvas& fitted) {
    return computer_.Compute(state, {}, WorkshopPage::kEnergy, fitted);
  });
  return std::make_unique<WorkshopViewPage>(std::move(view));
}

std::string EnergyWorkshopPage::SpectrumCsv(const SessionState& state) const {
  if (!PulseReady(state)) return {};
  // The columns of the renderer's picture of the page.
  WorkshopComputer computer;
  const EnergyPage& page =
      computer.Compute(state, {}, WorkshopPage::kEnergy, kWorkshopPicturePage).energy;
  return ColumnCsv("f_hz,energy_density_v2s2", page.plot, page.frequency, page.energy_density);
}

}  // namespace spektralyse
