#include "workshop_view_page.h"

#include "workshop_drawing.h"
#include "workshop_header.h"

namespace spektralyse {

void WorkshopViewPage::Draw(DrawingSurface& surface) const { DrawWorkshopView(surface, view_); }

std::vector<PageReadout> WorkshopViewPage::Readouts() const {
  if (!view_.pulse_ready) return {};
  switch (view_.page) {
    case WorkshopPage::kPartialSums: {
      const PartialSumPage& page = view_.partial_sums;
      return {{"period", page.period, "s"},
              {"order", static_cast<long double>(page.order), "1"},
              {"power", page.power, "V^2"},
              {"partial_power_fraction", page.power_share, "1"},
              {"maximum", page.sum_maximum, "V"},
              {"minimum", page.sum_minimum, "V"},
              {"overshoot_percent", page.overshoot.Larger(), "%"},
              {"overshoot_above_percent", page.overshoot.above, "%"},
              {"overshoot_below_percent", page.overshoot.below, "%"}};
    }
    case WorkshopPage::kSeriesToIntegral:
      return {{"period", view_.lines.period, "s"}, {"spacing", view_.lines.spacing, "Hz"}};
    case WorkshopPage::kEnergy: {
      const EnergyPage& page = view_.energy;
      return {{"energy", page.energy, "V^2*s"},
              {"duration", page.duration, "s"},
              {"bandwidth_90", page.bandwidth_90, "Hz"},
              {"bandwidth_99", page.bandwidth_99, "Hz"},
              {"duration_bandwidth_99", page.duration * page.bandwidth_99, "1"}};
    }
  }
  return {};
}

std::vector<std::string> WorkshopViewPage::Figures() const { return WorkshopFigures(view_); }

}  // namespace spektralyse
