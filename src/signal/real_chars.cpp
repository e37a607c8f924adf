#include "real_chars.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "exact_decimal.h"

namespace spektralyse {
namespace {

// inf, -inf, nan or -nan, as to_chars writes them.
std::string NonFiniteText(long double value) {
  return std::string(std::signbit(value) ? "-" : "") + (std::isinf(value) ? "inf" : "nan");
}

std::string SignOf(long double value) { return std::signbit(value) ? "-" : ""; }

// The digits of the places 10^from down to 10^to, '0' where decimal has none.
void AppendDigits(std::string& text, const Decimal& decimal, int from, int to) {
  for (int place = from; place >= to; --place) {
    const long long index = static_cast<long long>(decimal.exponent) - place;
    const bool inside = index >= 0 && index < static_cast<long long>(decimal.digits.size());
    text += inside ? decimal.digits[static_cast<std::size_t>(index)] : '0';
  }
}

// e+05, e-4951: the sign and at least two digits.
void AppendExponent(std::string& text, int exponent) {
  text += exponent < 0 ? "e-" : "e+";
  if (std::abs(exponent) < 10) text += '0';
  text += std::to_string(std::abs(exponent));
}

std::string ScientificText(const std::string& sign, const Decimal& decimal, int decimals) {
  std::string text = sign;
  AppendDigits(text, decimal, decimal.exponent, decimal.exponent);
  if (decimals > 0) {
    text += '.';
    AppendDigits(text, decimal, decimal.exponent - 1, decimal.exponent - decimals);
  }
  AppendExponent(text, decimal.exponent);
  return text;
}

}  // namespace

std::string ExpandedFixedChars(long double value, int decimals) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  const Decimal rounded = RoundedAt(ExactDecimal(BinaryOf(value)), -decimals);
  std::string text = SignOf(value);
  AppendDigits(text, rounded, std::max(rounded.exponent, 0), 0);
  if (decimals > 0) {
    text += '.';
    AppendDigits(text, rounded, -1, -decimals);
  }
  return text;
}

std::string ExpandedScientificChars(long double value, int decimals) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  const Decimal exact = ExactDecimal(BinaryOf(value));
  return ScientificText(SignOf(value), RoundedAt(exact, exact.exponent - decimals), decimals);
}

namespace {

// The shortest text of a number of some format, as to_chars writes it.
template <typename Real>
std::string ShortestOfFormat(Real value) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  if (value == 0) return SignOf(value) + "0";
  const BinaryNumber number = BinaryOf(value);
  const Decimal shortest = ShortestDecimal(number);
  const int count = static_cast<int>(shortest.digits.size());
  const std::string scientific = ScientificText(SignOf(value), shortest, count - 1);
  std::string fixed = SignOf(value);
  if (shortest.exponent >= count - 1) {
    // No digit below the units: to_chars writes the value itself, the
    // nearest text of that length. It is an integer here, as a step below 1
    // leaves no integer within half a step of a number that is none.
    const Decimal exact = ExactDecimal(number);
    AppendDigits(fixed, exact, exact.exponent, 0);
  } else {
    AppendDigits(fixed, shortest, std::max(shortest.exponent, 0), 0);
    fixed += '.';
    AppendDigits(fixed, shortest, -1, shortest.exponent - count + 1);
  }
  return fixed.size() <= scientific.size() ? fixed : scientific;
}

}  // namespace

std::string ExpandedShortestChars(long double value) { return ShortestOfFormat(value); }
std::string ExpandedShortestChars(double value) { return ShortestOfFormat(value); }

// libstdc++ announces its floating-point to_chars with this macro; libc++ 14
// (emscripten's) has none and no such to_chars.
#if defined(__cpp_lib_to_chars)

namespace {
template <typename... Format>
std::string ToChars(long double value, int decimals, Format... format) {
  // Room for the largest extended value written out in full (4933 digits).
  std::string buffer(5000 + static_cast<std::size_t>(decimals), '\0');
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format...);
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
  return ExpandedFixedChars(value, decimals);
}
std::string ScientificChars(long double value, int decimals) {
  return ExpandedScientificChars(value, decimals);
}
std::string ShortestChars(long double value) { return ExpandedShortestChars(value); }

#endif

}  // namespace spektralyse
