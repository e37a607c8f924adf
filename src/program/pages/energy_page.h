#pragma once

// The workshop's third page, "Energie und Bandbreite": |U(f)|^2 with the
// bands that hold 90 % and 99 % of the energy, the energy, the duration and
// their product. It has no choices.

#include "workshop_computer.h"
#include "workshop_page.h"

namespace spektralyse {

class EnergyWorkshopPage final : public WorkshopPagePlugin {
 public:
  std::string_view Name() const override { return "energy"; }
  std::string Title() const override;
  std::string PictureName() const override { return "Werkstatt_Energie_Bild"; }
  std::unique_ptr<PageView> Compute(DrawingSurface& surface, const SessionState& state,
                                    const WorkshopCanvas& canvas) override;
  std::string SpectrumCsv(const SessionState& state) const override;

 private:
  WorkshopComputer computer_;
};

}  // namespace spektralyse
