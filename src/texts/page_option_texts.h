#pragma once

// The German texts of the renderer's options for one workshop page
// (--page NAME, --set NAME=VALUE and the page's outputs), as UTF-8: the
// help's block and why a request is refused.

#include <string>
#include <string_view>

namespace spektralyse {

// The options' block of --help; the pages and their parameters follow it.
std::string PageOptionsHelp();
// The heading of the list of pages, and what it says of a page without
// parameters.
std::string PageListHeading();
std::string NoPageParametersHelp();

// No page of that name; known lists the pages ("partial-sums, series").
std::string UnknownPageMessage(std::string_view name, std::string_view known);
// --set's value is no NAME=VALUE.
std::string SetWithoutNameMessage(std::string_view value);
// An option of a page (--set, --page-png, ...) without --page.
std::string PageOptionWithoutPageMessage(std::string_view option);
// --page without any of the page's outputs.
std::string PageWithoutOutputMessage();
// The page has no numbers for this output (the energy page has no curve
// in time).
std::string PageHasNoNumbersMessage(std::string_view page, std::string_view option);

}  // namespace spektralyse
