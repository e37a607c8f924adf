#pragma once

// The workshop's pages, registered in one place (workshop_registry.cpp):
// the tabs in this order in the window and on the page, the renderer's
// --page names. A page added touches that list and its own files only.

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "workshop_page.h"

namespace spektralyse {

using WorkshopPageFactory = std::function<std::unique_ptr<WorkshopPagePlugin>()>;

// Every page's factory, in the tabs' order.
const std::vector<WorkshopPageFactory>& WorkshopPageFactories();
// One more page after those (a test's own page).
void RegisterWorkshopPage(WorkshopPageFactory factory);
// A fresh instance of every page, each with its choices as they start.
std::vector<std::unique_ptr<WorkshopPagePlugin>> MakeWorkshopPages();
// The page of that name, fresh; none for a name of no page.
std::unique_ptr<WorkshopPagePlugin> MakeWorkshopPage(std::string_view name);

}  // namespace spektralyse
