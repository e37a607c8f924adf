#include "page_request.h"

#include <algorithm>

#include "page_option_texts.h"
#include "raster_surface.h"
#include "workshop_csv.h"
#include "workshop_drawing.h"
#include "workshop_registry.h"

namespace spektralyse {
namespace {

constexpr std::string_view kPageOptions[] = {"--page",         "--set",      "--page-png",
                                             "--page-svg",     "--page-csv", "--page-spectrum-csv",
                                             "--page-readouts"};

std::string PageNames() {
  std::string names;
  for (const auto& page : MakeWorkshopPages()) {
    if (!names.empty()) names += ", ";
    names += page->Name();
  }
  return names;
}

// The help's column for a parameter's name, as the other options have it.
std::string Padded(std::string text, std::size_t width) {
  text.resize(std::max(width, text.size() + 1), ' ');
  return text;
}

}  // namespace

bool IsPageOption(std::string_view option) {
  return std::ranges::find(kPageOptions, option) != std::end(kPageOptions);
}

std::string ApplyPageOption(std::string_view option, const std::string& value,
                            PageRequest& request) {
  if (option == "--page") {
    if (!MakeWorkshopPage(value)) return UnknownPageMessage(value, PageNames());
    request.name = value;
  } else if (option == "--set") {
    const std::size_t equals = value.find('=');
    if (equals == std::string::npos || equals == 0) return SetWithoutNameMessage(value);
    request.settings.emplace_back(value.substr(0, equals), value.substr(equals + 1));
  } else if (option == "--page-png") {
    request.png_file = value;
  } else if (option == "--page-svg") {
    request.svg_file = value;
  } else if (option == "--page-csv") {
    request.csv_file = value;
  } else if (option == "--page-spectrum-csv") {
    request.spectrum_csv_file = value;
  } else {
    request.readouts_file = value;
  }
  return {};
}

std::string CheckPageRequest(const PageRequest& request) {
  if (request.name.empty()) {
    if (!request.settings.empty()) return PageOptionWithoutPageMessage("--set");
    if (request.WantsOutput()) return PageOptionWithoutPageMessage("--page-...");
    return {};
  }
  if (!request.WantsOutput()) return PageWithoutOutputMessage();
  // The page checks its parameters, in the order given.
  const std::unique_ptr<WorkshopPagePlugin> page = MakeWorkshopPage(request.name);
  for (const auto& [name, value] : request.settings) {
    if (std::string refusal = page->Set(name, value); !refusal.empty()) return refusal;
  }
  return {};
}

std::unique_ptr<WorkshopPagePlugin> RequestedPage(const PageRequest& request) {
  std::unique_ptr<WorkshopPagePlugin> page = MakeWorkshopPage(request.name);
  for (const auto& [name, value] : request.settings) page->Set(name, value);
  return page;
}

std::string PageSamplesCsv(const PageRequest& request, const SessionState& state) {
  return RequestedPage(request)->SamplesCsv(state);
}

std::string PageSpectrumCsv(const PageRequest& request, const SessionState& state) {
  return RequestedPage(request)->SpectrumCsv(state);
}

std::string PageReadoutsCsv(const PageRequest& request, const SessionState& state) {
  // The readouts are numbers of the state; the surface only fits the
  // page's header, which they do not depend on.
  RasterSurface surface(kWorkshopPicturePage.width, kWorkshopPicturePage.height, 1);
  const std::vector<PageReadout> readouts =
      RequestedPage(request)->Compute(surface, state, kWorkshopPicturePage)->Readouts();
  return ReadoutRowsCsv(readouts);
}

std::string PageHelpText() {
  std::string help = PageOptionsHelp() + "\n" + PageListHeading() + "\n";
  for (const auto& page : MakeWorkshopPages()) {
    help += "  " + std::string(page->Name()) + " (" + page->Title() + ")\n";
    const std::vector<PageParameter> parameters = page->Parameters();
    if (parameters.empty()) help += "    " + NoPageParametersHelp() + "\n";
    for (const PageParameter& parameter : parameters) {
      help += "    " + Padded(parameter.name, 16) + parameter.help() + "\n";
    }
  }
  return help;
}

}  // namespace spektralyse
