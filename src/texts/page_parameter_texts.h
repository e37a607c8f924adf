#pragma once

// The German texts of the workshop pages' parameters (the renderer's
// --set NAME=VALUE), as UTF-8: what --help says of each, and why a value
// or a name is refused.

#include <string>
#include <string_view>

namespace spektralyse {

// "Ungültiger Wert "x" für --set order: erlaubt <allowed>."
std::string BadPageValueMessage(std::string_view name, std::string_view value,
                                std::string_view allowed);
// The page has no parameter of that name; it has those listed ("order,
// harmonic"), or none.
std::string UnknownPageParameterMessage(std::string_view page, std::string_view name,
                                        std::string_view parameters);
// What a value may be.
std::string AllowedWholeNumbers(int from, int to);
std::string AllowedWholeNumbersOrNone(int from, int to);
std::string AllowedSeconds(std::string_view from, std::string_view to);
std::string AllowedLineModes();
// What --help says of each parameter of the three pages.
std::string OrderParameterHelp();
std::string HarmonicParameterHelp();
std::string LinePeriodParameterHelp();
std::string LineModeParameterHelp();

}  // namespace spektralyse
