#pragma once

// One page of the workshop as spektralyse-render writes it: --page NAME,
// its parameters (--set NAME=VALUE, checked by the page itself), and its
// outputs. The page comes from the registry, so a page registered there is
// at once a page of the renderer, with its parameters in --help.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "session_state.h"
#include "workshop_page.h"

namespace spektralyse {

struct PageRequest {
  std::string name;  // empty: no page
  std::vector<std::pair<std::string, std::string>> settings;
  std::string png_file;
  std::string svg_file;
  std::string csv_file;           // its curves in time
  std::string spectrum_csv_file;  // its numbers over frequency
  std::string readouts_file;

  bool WantsPicture() const { return !png_file.empty() || !svg_file.empty(); }
  bool WantsOutput() const {
    return WantsPicture() || !csv_file.empty() || !spectrum_csv_file.empty() ||
           !readouts_file.empty();
  }
};

// Whether the option is one of a page's.
bool IsPageOption(std::string_view option);
// Applies a page's option with its value; the refusal's message, or empty.
std::string ApplyPageOption(std::string_view option, const std::string& value,
                            PageRequest& request);
// The checks of a page's options together; the refusal's message, or empty.
std::string CheckPageRequest(const PageRequest& request);

// The page asked for, its parameters set (checked when the options were read).
std::unique_ptr<WorkshopPagePlugin> RequestedPage(const PageRequest& request);

// The page's numbers for its CSV outputs: its curves in time, its numbers
// over frequency, its readouts; empty where the page has none.
std::string PageSamplesCsv(const PageRequest& request, const SessionState& state);
std::string PageSpectrumCsv(const PageRequest& request, const SessionState& state);
std::string PageReadoutsCsv(const PageRequest& request, const SessionState& state);

// The block of --help: the options, then every page with its parameters.
std::string PageHelpText();

}  // namespace spektralyse
