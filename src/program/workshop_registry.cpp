#include "workshop_registry.h"

#include "pages/energy_page.h"
#include "pages/partial_sums_page.h"
#include "pages/series_page.h"

namespace spektralyse {
namespace {

std::vector<WorkshopPageFactory>& Factories() {
  static std::vector<WorkshopPageFactory> factories = {
      [] { return std::make_unique<PartialSumsWorkshopPage>(); },
      [] { return std::make_unique<SeriesWorkshopPage>(); },
      [] { return std::make_unique<EnergyWorkshopPage>(); },
  };
  return factories;
}

}  // namespace

const std::vector<WorkshopPageFactory>& WorkshopPageFactories() { return Factories(); }

void RegisterWorkshopPage(WorkshopPageFactory factory) {
  Factories().push_back(std::move(factory));
}

std::vector<std::unique_ptr<WorkshopPagePlugin>> MakeWorkshopPages() {
  std::vector<std::unique_ptr<WorkshopPagePlugin>> pages;
  for (const WorkshopPageFactory& make : Factories()) pages.push_back(make());
  return pages;
}

std::unique_ptr<WorkshopPagePlugin> MakeWorkshopPage(std::string_view name) {
  for (const WorkshopPageFactory& make : Factories()) {
    std::unique_ptr<WorkshopPagePlugin> page = make();
    if (page->Name() == name) return page;
  }
  return nullptr;
}

}  // namespace spektralyse
