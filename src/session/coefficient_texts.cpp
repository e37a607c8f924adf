#include "coefficient_texts.h"

#include <cmath>

#include "number_text.h"

namespace spektralyse {
namespace {

std::string Blanks(int count) { return std::string(count, ' '); }

std::string SignOf(long double value) { return value >= 0.0L ? "+" : "-"; }

std::string E6(long double value) { return FormatScientific(value, 6); }

}  // namespace

std::array<std::string, 4> CoefficientRowTexts(const ShownSample& u, long double period) {
  return {Blanks(17) + SignOf(u.re) + E6(std::fabs(u.re / period)),
          Blanks(20) + SignOf(u.im) + E6(std::fabs(u.im / period)),
          Blanks(20) + E6(u.linear_magnitude / period), Blanks(22) + AngleText(u.phase)};
}

std::string AngleText(long double phase) {
  // A blank is about half as wide as a digit in the table's font: the
  // blanks roughly right-align the three widths.
  const long double size = std::fabs(phase);
  const int width = size < 10.0L ? 4 : size < 100.0L ? 5 : 6;
  const int blanks = size < 10.0L ? 4 : size < 100.0L ? 2 : 0;
  return Blanks(blanks) + SignOf(phase) + FormatFixed(size, width, 2);
}

}  // namespace spektralyse
