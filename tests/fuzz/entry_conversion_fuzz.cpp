// Fuzzes both entry conversions against a small model of their grammar
// (regular expressions for what is accepted, the C library for the value),
// and checks that every accepted value gets a well-formed panel text and
// the texts of to_chars where they are written without it (as in the browser).

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>

#include "number_text.h"
#include "real_chars.h"

namespace {

using spektralyse::EntryStatus;

void Fail(const char* what, const std::string& text) {
  std::fprintf(stderr, "%s for input \"%s\"\n", what, text.c_str());
  std::abort();
}

// Blanks, sign, digits, point, digits, exponent; at least one character after the sign.
const std::regex kExtendedGrammar(R"(^ *[+-]?(?=.)[0-9]*(\.[0-9]*)?([eE][+-]?[0-9]+)?$)");
const std::regex kDecimalGrammar(R"(^ *[+-]?[0-9]+$)");
const std::regex kHexGrammar(R"(^ *([+-]?)(\$|x|X|0x|0X)([0-9a-fA-F]+)$)");
const std::regex kPanelText(R"(^[+-][0-9]+\.[0-9]{4}$)");

void CheckExtended(const std::string& text) {
  const spektralyse::ExtendedEntry entry = spektralyse::ParseExtendedEntry(text);
  if (!std::regex_match(text, kExtendedGrammar)) {
    if (entry.status != EntryStatus::kInvalidCharacter) Fail("extended: accepted off-grammar", text);
    return;
  }
  // The model's value: strtold needs a digit before an exponent or a lone point.
  std::string normal = text;
  const auto mantissa_end = normal.find_first_of("eE");
  const std::string mantissa = normal.substr(0, mantissa_end);
  if (mantissa.find_first_of("0123456789") == std::string::npos) normal = "0";
  const long double expected = std::strtold(normal.c_str(), nullptr);
  if (std::isinf(expected)) {
    if (entry.status != EntryStatus::kConversionFailed) Fail("extended: overflow not reported", text);
    return;
  }
  if (entry.status != EntryStatus::kOk) Fail("extended: grammar text refused", text);
  if (entry.value != expected && !(std::isnan(entry.value) && std::isnan(expected))) {
    Fail("extended: wrong value", text);
  }
  const std::string shown = spektralyse::FormatSupportValue(entry.value);
  if (entry.value == 0.0L ? shown != "+0.000" : !std::regex_match(shown, kPanelText)) {
    Fail("extended: malformed panel text", text);
  }
  if (std::fabs(entry.value) <= 1.0L) {
    const long double back = std::strtold(shown.c_str(), nullptr);
    if (std::fabs(back - entry.value) > 0.00005L + 1e-15L) Fail("extended: panel text off", text);
  }
  if (spektralyse::ExpandedShortestChars(entry.value) != spektralyse::ShortestChars(entry.value) ||
      spektralyse::ExpandedScientificChars(entry.value, 20) !=
          spektralyse::ScientificChars(entry.value, 20) ||
      spektralyse::ExpandedFixedChars(entry.value, 4) != spektralyse::FixedChars(entry.value, 4)) {
    Fail("extended: texts unlike to_chars'", text);
  }
}

void CheckInteger(const std::string& text) {
  const spektralyse::IntegerEntry entry = spektralyse::ParseIntegerEntry(text);
  std::smatch hex;
  if (std::regex_match(text, kDecimalGrammar)) {
    errno = 0;
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    const bool fits = errno == 0 && value >= INT32_MIN && value <= INT32_MAX;
    if (fits != (entry.status == EntryStatus::kOk)) Fail("integer: decimal range", text);
    if (fits && entry.value != value) Fail("integer: decimal value", text);
    if (!fits && entry.status != EntryStatus::kInvalidCharacter) Fail("integer: decimal status", text);
  } else if (std::regex_match(text, hex, kHexGrammar)) {
    const std::string digits = hex[3].str();
    const std::size_t significant = digits.find_first_not_of('0');
    const bool too_wide =
        significant != std::string::npos && digits.size() - significant > 8;
    if (too_wide) {
      if (entry.status != EntryStatus::kConversionFailed) Fail("integer: wide hex", text);
      return;
    }
    std::uint32_t pattern = static_cast<std::uint32_t>(std::strtoull(digits.c_str(), nullptr, 16));
    if (hex[1].str() == "-") pattern = 0u - pattern;
    if (entry.status != EntryStatus::kOk || entry.value != static_cast<std::int32_t>(pattern)) {
      Fail("integer: hex value", text);
    }
  } else if (entry.status != EntryStatus::kInvalidCharacter) {
    Fail("integer: accepted off-grammar", text);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  CheckExtended(text);
  CheckExtended(spektralyse::CommaToPoint(text));
  CheckInteger(text);
  return 0;
}
