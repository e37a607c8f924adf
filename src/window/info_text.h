#pragma once

// The theory text of the two info buttons: the Fourier integral, the
// complex Fourier coefficients and how the one follows from the other.

#include <string>

namespace spektralyse {

// 18 lines joined by single '\r' (none at the end), UTF-8.
const std::string& InfoText();

}  // namespace spektralyse
