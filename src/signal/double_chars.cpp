#include "double_chars.h"

#include <charconv>

#include "real_chars.h"

namespace spektralyse {

#if defined(__cpp_lib_to_chars)

std::string ShortestDoubleText(double value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

#else

// Without a floating-point to_chars (the WebAssembly build's library): the
// same text from the exact decimal expansion.
std::string ShortestDoubleText(double value) { return ExpandedShortestChars(value); }

#endif

}  // namespace spektralyse
