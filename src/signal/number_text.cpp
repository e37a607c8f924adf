/*
 * Converts numbers to the program's text and typed text back to numbers. The formatters take
 * digits from helper routines and then add padding, a sign or a widened exponent themselves. The
 * two parsers work on a shrinking view of the input, check its form by hand and convert only what
 * passed, so the outcome does not depend on how a library routine treats odd input. A
 * default-constructed entry is their answer for text that breaks the grammar.
 */
#include "number_text.h"

#include <locale.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "decimal_digits.h"
#include "real_chars.h"

namespace spektralyse {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The result -1 marks a character that is no hexadecimal digit, so callers must test for it before
// adding the value to a number.
int HexDigitValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string_view SkipLeadingBlanks(std::string_view text) {
  // Only the space counts as a blank; a leading tab stays in the text and makes both parsers
  // reject it.
  const auto first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

// strtold in the "C" locale, so the point is the decimal point whatever the
// process locale says.
long double StrToLongDoubleC(const std::string& text) {
  // Created on the first call and kept for the life of the process, so later conversions reuse it.
  static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", locale_t{});
  return strtold_l(text.c_str(), nullptr, c_locale);
}

// 'E', the exponent's sign and at least three digits: E+005, E-123.
void AppendExponent(std::string& out, int exponent) {
  out += 'E';
  out += exponent < 0 ? '-' : '+';
  char digits[16];
  const auto end =
      std::to_chars(digits, digits + sizeof digits, exponent < 0 ? -exponent : exponent).ptr;
  const auto length = static_cast<std::size_t>(end - digits);
  // Pads short exponents only: 5 becomes 005, while a four-digit one such as 4932 is written
  // whole.
  if (length < 3) out.append(3 - length, '0');
  out.append(digits, length);
}

}  // namespace

std::string FormatFixed(long double value, int width, int decimals) {
  std::string text = FixedChars(value, decimals);
  // The size is cast to int so that the comparison is signed; text already wider than the field is
  // left uncut.
  if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
  return text;
}

void AppendScientific(std::string& out, long double value, int significant) {
  DecimalDigits exact;
  if (ExactDecimalDigits(value, significant, exact)) {
    // The sign bit, unlike a comparison with zero, also tells -0 from 0.
    if (std::signbit(value)) out += '-';
    out += exact.digits[0];
    if (exact.count > 1) {
      out += '.';
      out.append(exact.digits + 1, static_cast<std::size_t>(exact.count - 1));
    }
    AppendExponent(out, exact.exponent);
    return;
  }
  const std::string printed = ScientificChars(value, significant - 1);
  const std::string_view plain = printed;
  const auto e = plain.find('e');
  if (e == std::string_view::npos) {  // inf or nan: nothing to rewrite
    out += plain;
    return;
  }
  // to_chars writes e+05 / e-123: widen to the program's E+005 / E-123.
  out += plain.substr(0, e);
  int exponent = 0;
  // from_chars accepts a minus sign but no plus, so a plus is stepped over: 1.5e+05 is read from
  // "05", 1.5e-123 from "-123".
  std::from_chars(plain.data() + e + (plain[e + 1] == '+' ? 2 : 1), plain.data() + plain.size(),
                  exponent);
  AppendExponent(out, exponent);
}

std::string FormatScientific(long double value, int significant) {
  std::string text;
  AppendScientific(text, value, significant);
  return text;
}

std::string FormatSupportValue(long double value) {
  // Only an exact zero gets three decimals; 0.00001 goes on to the four-decimal form and gives
  // +0.0000.
  if (value == 0.0L) return "+0.000";
  const std::string text = FormatFixed(value, 0, 4);
  return value > 0.0L ? "+" + text : text;
}

std::string FormatCount(int count) { return "  " + std::to_string(count); }

std::string CommaToPoint(std::string_view text) {
  std::string copy(text);
  for (char& c : copy) {
    if (c == ',') c = '.';
  }
  return copy;
}

ExtendedEntry ParseExtendedEntry(std::string_view text) {
  std::string_view rest = SkipLeadingBlanks(text);
  std::string normal;  // sign, mantissa and exponent rebuilt for strtold
  if (!rest.empty() && (rest[0] == '+' || rest[0] == '-')) {
    normal += rest[0];
    rest.remove_prefix(1);
  }
  if (rest.empty()) return {};  // nothing, blanks only, or a lone sign

  std::size_t pos = 0;
  std::string mantissa;
  while (pos < rest.size() && IsDigit(rest[pos])) mantissa += rest[pos++];
  std::string fraction;
  if (pos < rest.size() && rest[pos] == '.') {
    ++pos;
    while (pos < rest.size() && IsDigit(rest[pos])) fraction += rest[pos++];
  }
  std::string exponent;
  if (pos < rest.size() && (rest[pos] == 'e' || rest[pos] == 'E')) {
    ++pos;
    if (pos < rest.size() && (rest[pos] == '+' || rest[pos] == '-')) exponent += rest[pos++];
    const std::size_t first_digit = pos;
    while (pos < rest.size() && IsDigit(rest[pos])) exponent += rest[pos++];
    if (pos == first_digit) return {};  // an exponent needs at least one digit
  }
  // Anything left over is an error, including a trailing blank, a second point or a comma not yet
  // replaced by CommaToPoint.
  if (pos != rest.size()) return {};

  // Empty runs of digits read as 0 ("." and "e3" are 0).
  normal += (mantissa.empty() ? "0" : mantissa) + "." + (fraction.empty() ? "0" : fraction);
  if (!exponent.empty()) normal += "e" + exponent;
  const long double value = StrToLongDoubleC(normal);
  // Only overflow fails here; a magnitude too small for the type is accepted as whatever strtold
  // rounds it to.
  if (std::isinf(value)) return {EntryStatus::kConversionFailed, 0.0L};
  return {EntryStatus::kOk, value};
}

IntegerEntry ParseIntegerEntry(std::string_view text) {
  std::string_view rest = SkipLeadingBlanks(text);
  bool negative = false;
  if (!rest.empty() && (rest[0] == '+' || rest[0] == '-')) {
    negative = rest[0] == '-';
    rest.remove_prefix(1);
  }

  std::size_t prefix = 0;
  if (!rest.empty() && (rest[0] == '$' || rest[0] == 'x' || rest[0] == 'X')) {
    prefix = 1;
  } else if (rest.size() >= 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X')) {
    prefix = 2;
  }

  if (prefix > 0) {
    const std::string_view digits = rest.substr(prefix);
    if (digits.empty()) return {};
    // All digits are checked before any is converted, so a bad character is reported as such even
    // when the number is also too long.
    for (char c : digits) {
      if (HexDigitValue(c) < 0) return {};
    }
    std::uint64_t magnitude = 0;
    for (char c : digits) {
      magnitude = magnitude * 16 + HexDigitValue(c);
      // Testing after each digit keeps the value below 2^36, so the 64-bit sum cannot wrap however
      // long the text is.
      if (magnitude > 0xFFFFFFFFull) return {EntryStatus::kConversionFailed, 0};
    }
    std::uint32_t pattern = static_cast<std::uint32_t>(magnitude);
    // Unsigned negation wraps by definition: -$1 becomes FFFFFFFF, which reads as -1, and
    // -$FFFFFFFF becomes 1.
    if (negative) pattern = 0u - pattern;
    return {EntryStatus::kOk, static_cast<std::int32_t>(pattern)};
  }

  if (rest.empty()) return {};
  std::int64_t magnitude = 0;
  for (char c : rest) {
    if (!IsDigit(c)) return {};
    magnitude = magnitude * 10 + (c - '0');
    // 2^32 lies outside the 32-bit range with either sign, so a clamped value is still rejected
    // below, and ten times it fits easily in 64 bits.
    if (magnitude > std::int64_t{1} << 32) magnitude = std::int64_t{1} << 32;  // saturate
  }
  const std::int64_t value = negative ? -magnitude : magnitude;
  // Tested with the sign applied, because -2147483648 is valid while 2147483648 is not.
  if (value < std::numeric_limits<std::int32_t>::min() ||
      value > std::numeric_limits<std::int32_t>::max()) {
    return {};
  }
  return {EntryStatus::kOk, static_cast<std::int32_t>(value)};
}

}  // namespace spektralyse
