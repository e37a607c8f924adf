#pragma once

// A double written as the shortest decimal text that reads back to it, '.'
// as the point whatever the locale ("0.1", "-2.5e-07").

#include <string>

namespace spektralyse {

std::string ShortestDoubleText(double value);

}  // namespace spektralyse
