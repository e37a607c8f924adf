#include "real_chars.h"

#include <locale.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace spektralyse {
namespace {

// The printf formats read no locale in musl, but glibc's write the
// locale's decimal mark: the "C" locale is taken for the call's thread.
class CLocaleScope {
 public:
  CLocaleScope() : previous_(uselocale(CLocale())) {}
  ~CLocaleScope() { uselocale(previous_); }
  CLocaleScope(const CLocaleScope&) = delete;
  CLocaleScope& operator=(const CLocaleScope&) = delete;

 private:
  static locale_t CLocale() {
    static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", locale_t{});
    return c_locale;
  }
  locale_t previous_;
};

std::string Printed(const char* format, int precision, long double value) {
  const CLocaleScope c_locale;
  const int length = std::snprintf(nullptr, 0, format, precision, value);
  std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
  std::snprintf(buffer.data(), buffer.size(), format, precision, value);
  return std::string(buffer.data(), static_cast<std::size_t>(length));
}

long double ReadBack(const std::string& text) {
  const CLocaleScope c_locale;
  return std::strtold(text.c_str(), nullptr);
}

}  // namespace

std::string PrintfFixedChars(long double value, int decimals) {
  return Printed("%.*Lf", decimals, value);
}

std::string PrintfScientificChars(long double value, int decimals) {
  return Printed("%.*Le", decimals, value);
}

std::string PrintfShortestChars(long double value) {
  if (!std::isfinite(value)) return PrintfFixedChars(value, 0);
  if (value == 0.0L) return std::signbit(value) ? "-0" : "0";
  // The fewest significant digits that read back to the value.
  std::string scientific;
  for (int decimals = 0;; ++decimals) {
    scientific = PrintfScientificChars(value, decimals);
    if (ReadBack(scientific) == value) break;
  }
  // The same digits in fixed notation: the point moved by the exponent,
  // zeros filled in where it moves past them.
  const std::size_t e = scientific.find('e');
  const int exponent = std::atoi(scientific.c_str() + e + 1);
  const bool negative = scientific[0] == '-';
  std::string digits;
  for (const char c : std::string_view(scientific).substr(0, e)) {
    if (c >= '0' && c <= '9') digits += c;
  }
  std::string fixed = negative ? "-" : "";
  const int count = static_cast<int>(digits.size());
  if (exponent < 0) {
    fixed += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  } else if (exponent + 1 >= count) {
    fixed += digits + std::string(static_cast<std::size_t>(exponent + 1 - count), '0');
  } else {
    fixed += digits.substr(0, static_cast<std::size_t>(exponent + 1)) + "." +
             digits.substr(static_cast<std::size_t>(exponent + 1));
  }
  return fixed.size() <= scientific.size() ? fixed : scientific;
}

// libstdc++ announces its floating-point to_chars with this macro; libc++ 14
// (emscripten's) has none and no such to_chars.
#if defined(__cpp_lib_to_chars)

namespace {
template <typename... Format>
std::string ToChars(long double value, int decimals, Format... format) {
  // Room for the largest extended value written out in full (4933 digits).
  std::string buffer(5000 + static_cast<std::size_t>(decimals), '\0');
  const auto result =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format...);
  buffer.resize(result.ec == std::errc{} ? static_cast<std::size_t>(result.ptr - buffer.data())
                                         : 0);
  return buffer;
}
}  // namespace

std::string FixedChars(long double value, int decimals) {
  return ToChars(value, decimals, std::chars_format::fixed, decimals);
}
std::string ScientificChars(long double value, int decimals) {
  return ToChars(value, decimals, std::chars_format::scientific, decimals);
}
std::string ShortestChars(long double value) { return ToChars(value, 0); }

#else

std::string FixedChars(long double value, int decimals) {
  return PrintfFixedChars(value, decimals);
}
std::string ScientificChars(long double value, int decimals) {
  return PrintfScientificChars(value, decimals);
}
std::string ShortestChars(long double value) { return PrintfShortestChars(value); }

#endif

}  // namespace spektralyse
