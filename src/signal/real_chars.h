#pragma once

// Real numbers written as std::to_chars writes them ('.' as the point, the
// exponent as e+05), for every long double format. Where the standard
// library has no floating-point to_chars (the WebAssembly build's), the
// same texts come from the value's exact decimal expansion (exact_decimal.h).

#include <string>

namespace spektralyse {

// "%.<decimals>Lf".
std::string FixedChars(long double value, int decimals);
// "%.<decimals>Le": one digit before the point, decimals after it.
std::string ScientificChars(long double value, int decimals);
// The shortest text that reads back to the same value, in fixed or
// scientific notation, whichever is shorter (fixed on a tie).
std::string ShortestChars(long double value);

// The texts written from the exact decimal expansion, which the above use
// where to_chars cannot write a long double; given their own names so that
// both can be compared.
std::string ExpandedFixedChars(long double value, int decimals);
std::string ExpandedScientificChars(long double value, int decimals);
std::string ExpandedShortestChars(long double value);
// The same for a double: its own shortest text, as to_chars writes it.
std::string ExpandedShortestChars(double value);

}  // namespace spektralyse
