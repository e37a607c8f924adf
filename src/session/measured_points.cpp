#include "measured_points.h"

#include <optional>

#include "number_text.h"

namespace spektralyse {
namespace {

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find_first_of(separators, start);
    fields.push_back(Trimmed(text.substr(start, end - start)));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return fields;
}

// The columns of a line: apart by a semicolon, by blanks or tabs, or else
// by a comma.
std::vector<std::string_view> Columns(std::string_view line) {
  if (line.find(';') != std::string_view::npos) return Split(line, ";");
  if (line.find_first_of(" \t") != std::string_view::npos) {
    std::vector<std::string_view> columns;
    for (std::string_view field : Split(line, " \t")) {
      if (!field.empty()) columns.push_back(field);
    }
    return columns;
  }
  return Split(line, ",");
}

bool IsNumber(std::string_view field) {
  return ParseExtendedEntry(CommaToPoint(field)).status != EntryStatus::kInvalidCharacter;
}

// The pair of a line, if it is one.
std::optional<WrittenPoint> PairOf(std::string_view line, int number) {
  const std::vector<std::string_view> columns = Columns(line);
  if (columns.size() != 2 || !IsNumber(columns[0]) || !IsNumber(columns[1])) return std::nullopt;
  return WrittenPoint{std::string(columns[0]), std::string(columns[1]), number};
}

}  // namespace

MeasuredPoints ParseMeasuredPoints(std::string_view text) {
  MeasuredPoints result;
  if (text.find('\0') != std::string_view::npos) {
    result.problem = MeasuredProblem::kNotText;
    return result;
  }
  bool header_possible = true;
  int number = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view line = Trimmed(text.substr(start, end - start));
    start = end + 1;
    ++number;
    if (line.empty() || line.front() == '#' || line.front() == '%') continue;
    if (const std::optional<WrittenPoint> pair = PairOf(line, number)) {
      result.points.push_back(*pair);
    } else if (!header_possible) {
      result.problem = MeasuredProblem::kBadLine;
      result.line = number;
      result.text = std::string(line);
      return result;
    }
    header_possible = false;
  }
  if (result.points.empty()) result.problem = MeasuredProblem::kNoPoints;
  return result;
}

}  // namespace spektralyse
