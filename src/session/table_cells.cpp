#include "table_cells.h"

#include <locale.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace spektralyse {
namespace {

std::string_view Unquoted(std::string_view cell) {
  if (cell.size() >= 2 && cell.front() == '"' && cell.back() == '"') {
    return Trimmed(cell.substr(1, cell.size() - 2));
  }
  return cell;
}

bool IsSeparator(char c, Separator separator) {
  switch (separator) {
    case Separator::kTab:
      return c == '\t';
    case Separator::kSemicolon:
      return c == ';';
    case Separator::kComma:
      return c == ',';
    case Separator::kBlanks:
      return c == ' ' || c == '\t';
  }
  return false;
}

// strtod in the "C" locale, whatever the process's locale says.
double ReadInCLocale(const std::string& text) {
  static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", locale_t{});
  return strtod_l(text.c_str(), nullptr, c_locale);
}

constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

}  // namespace

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

void SplitCells(std::string_view line, Separator separator, std::vector<std::string_view>& cells) {
  cells.clear();
  const bool runs = separator == Separator::kBlanks;
  bool quoted = false;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= line.size(); ++i) {
    if (i < line.size()) {
      if (line[i] == '"') quoted = !quoted;
      if (quoted || !IsSeparator(line[i], separator)) continue;
    }
    const std::string_view cell = Unquoted(Trimmed(line.substr(start, i - start)));
    if (!runs || !cell.empty()) cells.push_back(cell);
    start = i + 1;
  }
}

std::optional<double> ReadNumber(std::string_view cell, bool comma_decimal) {
  cell = Trimmed(cell);
  std::size_t at = 0;
  const bool negative = at < cell.size() && cell[at] == '-';
  if (at < cell.size() && (cell[at] == '-' || cell[at] == '+')) ++at;
  // The digits as an integer while they fit, and the power of ten they
  // stand for: an exact significand with a power of ten up to 22 is read
  // by one correctly rounded multiplication or division.
  std::uint64_t significand = 0;
  int significant = 0;
  int scale = 0;
  bool digits = false;
  bool point = false;
  for (; at < cell.size(); ++at) {
    const char c = cell[at];
    if (c >= '0' && c <= '9') {
      digits = true;
      if (significand == 0 && c == '0') {
        if (point) --scale;
        continue;
      }
      if (significant < 19) {
        significand = significand * 10 + static_cast<unsigned>(c - '0');
        ++significant;
        if (point) --scale;
      } else if (!point) {
        ++scale;
      }
      continue;
    }
    if (!point && (c == '.' || (comma_decimal && c == ','))) {
      point = true;
      continue;
    }
    break;
  }
  if (!digits) return std::nullopt;
  int exponent = 0;
  if (at < cell.size() && (cell[at] == 'e' || cell[at] == 'E')) {
    ++at;
    const bool minus = at < cell.size() && cell[at] == '-';
    if (at < cell.size() && (cell[at] == '-' || cell[at] == '+')) ++at;
    if (at == cell.size()) return std::nullopt;
    for (; at < cell.size() && cell[at] >= '0' && cell[at] <= '9'; ++at) {
      if (exponent < 100000) exponent = exponent * 10 + (cell[at] - '0');
    }
    if (minus) exponent = -exponent;
  }
  if (at != cell.size()) return std::nullopt;
  const int power = scale + exponent;
  if (significand == 0) return negative ? -0.0 : 0.0;
  if (significand < (std::uint64_t{1} << 53) && power >= -22 && power <= 22) {
    const double value = static_cast<double>(significand);
    const double scaled = power >= 0 ? value * kExactPowers[power] : value / kExactPowers[-power];
    return negative ? -scaled : scaled;
  }
  // Many digits or a large exponent: the C library, on the digits as written.
  std::string normal(cell);
  for (char& c : normal) {
    if (c == ',') c = '.';
  }
  const double value = ReadInCLocale(normal);
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace spektralyse
