#include "double_chars.h"

#include <locale.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace spektralyse {

#if defined(__cpp_lib_to_chars)

std::string ShortestDoubleText(double value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

#else

// Without a floating-point to_chars (the WebAssembly build's library): the
// fewest significant digits that read back, by the C library, which writes
// and reads a double exactly, in the "C" locale.
std::string ShortestDoubleText(double value) {
  static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", locale_t{});
  const locale_t previous = uselocale(c_locale);
  char buffer[32];
  for (int digits = 1; digits <= 17; ++digits) {
    std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
    if (std::strtod(buffer, nullptr) == value) break;
  }
  uselocale(previous);
  return buffer;
}

#endif

}  // namespace spektralyse
