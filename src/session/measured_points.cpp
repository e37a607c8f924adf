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

std::string_view Unquoted(std::string_view cell) {
  if (cell.size() >= 2 && cell.front() == '"' && cell.back() == '"') {
    return Trimmed(cell.substr(1, cell.size() - 2));
  }
  return cell;
}

// The cells of a line apart by any of the separators outside double quotes,
// trimmed and unquoted. With runs, separators in a row count as one;
// otherwise those at the end of the line only end the last cell (a
// spreadsheet writes them for its empty columns).
std::vector<std::string_view> Cells(std::string_view line, std::string_view separators, bool runs) {
  std::vector<std::string_view> cells;
  bool quoted = false;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= line.size(); ++i) {
    if (i < line.size() && line[i] == '"') quoted = !quoted;
    if (i < line.size() && (quoted || separators.find(line[i]) == std::string_view::npos)) {
      continue;
    }
    const std::string_view cell = Unquoted(Trimmed(line.substr(start, i - start)));
    if (!runs || !cell.empty()) cells.push_back(cell);
    start = i + 1;
  }
  while (!runs && cells.size() > 1 && cells.back().empty()) cells.pop_back();
  return cells;
}

bool IsNumber(std::string_view cell) {
  return ParseExtendedEntry(CommaToPoint(cell)).status != EntryStatus::kInvalidCharacter;
}

// The pair of a line, if it is one: apart by a semicolon, else by blanks or
// tabs, else by a comma.
std::optional<WrittenPoint> PairOf(std::string_view line, int number) {
  constexpr std::pair<std::string_view, bool> kSplits[] = {
      {";", false}, {" \t", true}, {",", false}};
  for (const auto& [separators, runs] : kSplits) {
    const std::vector<std::string_view> cells = Cells(line, separators, runs);
    if (cells.size() == 2 && IsNumber(cells[0]) && IsNumber(cells[1])) {
      return WrittenPoint{std::string(cells[0]), std::string(cells[1]), number};
    }
  }
  return std::nullopt;
}

// The words of a line between blanks, separators, quotes and brackets.
std::vector<std::string_view> Words(std::string_view line) {
  constexpr std::string_view kApart = " \t;,\"'()[]/";
  std::vector<std::string_view> words;
  for (std::size_t start = line.find_first_not_of(kApart); start != std::string_view::npos;) {
    const std::size_t end = std::min(line.find_first_of(kApart, start), line.size());
    words.push_back(line.substr(start, end - start));
    start = line.find_first_not_of(kApart, end);
  }
  return words;
}

struct LineUnits {
  std::optional<int> time;  // powers of ten of s and V
  std::optional<int> voltage;
};

// The unit a word names, lower or upper case, µ also as "u".
void OfferUnit(std::string_view word, LineUnits& units) {
  std::string normal;
  for (std::size_t i = 0; i < word.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(word[i]);
    const bool micro_sign =
        c == 0xC2 && i + 1 < word.size() && static_cast<unsigned char>(word[i + 1]) == 0xB5;
    const bool greek_mu =
        c == 0xCE && i + 1 < word.size() && static_cast<unsigned char>(word[i + 1]) == 0xBC;
    if (micro_sign || greek_mu) {
      normal += 'u';
      ++i;
    } else if (c == 0xB5) {  // the micro sign in Latin-1
      normal += 'u';
    } else {
      normal += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
  }
  struct Named {
    std::string_view name;
    bool time;
    int power;
  };
  constexpr Named kUnits[] = {{"s", true, 0},   {"ms", true, -3}, {"us", true, -6},
                              {"ns", true, -9}, {"v", false, 0},  {"mv", false, -3}};
  for (const Named& unit : kUnits) {
    if (normal != unit.name) continue;
    std::optional<int>& slot = unit.time ? units.time : units.voltage;
    if (!slot) slot = unit.power;
  }
}

// The units a header line names: in brackets "(ms)" "[ms]", after a slash
// "Zeit/ms", after "in" ("Zeit in ms"), or as a cell of its own.
LineUnits UnitsIn(std::string_view line) {
  LineUnits units;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] != '(' && line[i] != '[') continue;
    const std::size_t close = line.find(line[i] == '(' ? ')' : ']', i + 1);
    if (close == std::string_view::npos) break;
    OfferUnit(Trimmed(line.substr(i + 1, close - i - 1)), units);
  }
  const std::vector<std::string_view> words = Words(line);
  for (std::size_t i = 0; i + 1 < words.size(); ++i) {
    if (words[i] == "in" || words[i] == "In" || words[i] == "IN") OfferUnit(words[i + 1], units);
  }
  for (std::size_t slash = line.find('/'); slash != std::string_view::npos;
       slash = line.find('/', slash + 1)) {
    const std::string_view after = Trimmed(line.substr(slash + 1));
    OfferUnit(after.substr(0, after.find_first_of(" \t;,\"')]")), units);
  }
  for (std::string_view cell : Cells(line, ";,\t", false)) OfferUnit(cell, units);
  return units;
}

// The number times 10^power (power <= 0), exactly: its decimal point moved
// left, an exponent kept as it is.
std::string ScaledText(std::string_view cell, int power) {
  if (power == 0) return std::string(cell);
  const std::string number = CommaToPoint(cell);
  std::size_t pos = 0;
  std::string sign;
  if (!number.empty() && (number[0] == '+' || number[0] == '-')) sign = number[pos++];
  // One zero more than the point moves: the whole part keeps a digit.
  std::string digits(static_cast<std::size_t>(1 - power), '0');
  while (pos < number.size() && number[pos] >= '0' && number[pos] <= '9') digits += number[pos++];
  std::string fraction;
  if (pos < number.size() && number[pos] == '.') ++pos;
  while (pos < number.size() && number[pos] >= '0' && number[pos] <= '9') {
    fraction += number[pos++];
  }
  // The whole part without its leading zeros, one kept where nothing else is.
  const std::size_t point = digits.size() - static_cast<std::size_t>(-power);
  const std::size_t first = std::min(digits.find_first_not_of('0'), point - 1);
  return sign + digits.substr(first, point - first) + "." + digits.substr(point) + fraction +
         number.substr(pos);
}

}  // namespace

MeasuredPoints ParseMeasuredPoints(std::string_view text) {
  MeasuredPoints result;
  if (text.find('\0') != std::string_view::npos) {
    result.problem = MeasuredProblem::kNotText;
    return result;
  }
  int number = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view line = Trimmed(text.substr(start, end - start));
    start = end + 1;
    ++number;
    if (line.empty()) continue;
    const bool comment = line.front() == '#' || line.front() == '%';
    std::optional<WrittenPoint> pair;
    if (!comment) pair = PairOf(line, number);
    if (pair) {
      result.points.push_back(*pair);
    } else if (result.points.empty()) {
      // Still the header: the line nearest the data that names a unit counts.
      const LineUnits units = UnitsIn(comment ? line.substr(1) : line);
      result.time_power = units.time.value_or(result.time_power);
      result.voltage_power = units.voltage.value_or(result.voltage_power);
    } else if (!comment) {
      result.problem = MeasuredProblem::kBadLine;
      result.line = number;
      result.text = std::string(line);
      return result;
    }
  }
  if (result.points.empty()) result.problem = MeasuredProblem::kNoPoints;
  for (WrittenPoint& point : result.points) {
    point.t = ScaledText(point.t, result.time_power);
    point.u = ScaledText(point.u, result.voltage_power);
  }
  return result;
}

}  // namespace spektralyse
