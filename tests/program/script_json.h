#pragma once

// Lines of JSON as the script runners print them: a text quoted, a number
// as the shortest text that reads back to the same double.

#include <string>
#include <string_view>

namespace spektralyse {

std::string JsonText(std::string_view text);
std::string JsonNumber(double value);

}  // namespace spektralyse
