#include "table_layout.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace spektralyse {
namespace {

// The places of cells a run of lines has numbers at, as bits.
using CellSet = std::uint64_t;
constexpr std::size_t kMostCells = 64;
// Lines right above the data that may name the columns.
constexpr int kNameRows = 4;

// A line's text without a comment's mark.
std::string_view Content(std::string_view line) {
  line = Trimmed(line);
  return IsCommentLine(line) ? Trimmed(line.substr(1)) : line;
}

// In a table, a comma is a decimal mark wherever it is no separator (in a
// cell apart by commas it was quoted).
constexpr bool kCommaDecimal = true;

CellSet NumberCells(const std::vector<std::string_view>& cells) {
  CellSet numbers = 0;
  for (std::size_t k = 0; k < std::min(cells.size(), kMostCells); ++k) {
    if (ReadNumber(cells[k], kCommaDecimal)) numbers |= CellSet{1} << k;
  }
  return numbers;
}

struct Run {
  std::size_t start = 0;  // the first line of the data
  std::size_t lines = 0;  // the run's lines with numbers
  CellSet cells = 0;      // the places of the data's numbers
  // A line of text between data of the same places before the run: no
  // header, but a line among the data (npos: none).
  std::size_t text_among_data = std::string::npos;
};

using RunLines = std::vector<std::pair<std::size_t, CellSet>>;

// The places where more than half of the lines have a number.
CellSet MajorityCells(const RunLines& run) {
  CellSet cells = 0;
  for (std::size_t k = 0; k < kMostCells; ++k) {
    std::size_t count = 0;
    for (const auto& [line, numbers] : run) count += (numbers >> k) & 1u;
    if (2 * count > run.size()) cells |= CellSet{1} << k;
  }
  return cells;
}

// The last run of lines with numbers, lines without any ending it. Its
// data are at the places where more than half of its lines have a number
// (a header beside the data has numbers on a few of them, a broken line
// misses one), and begin with its first line that has all of them (a
// header's line of numbers at other places stays above: "Samples: 3").
// A run before it of a few lines at the same places makes the line of text
// after that run one among the data.
Run LastRun(const std::vector<std::string>& lines, Separator separator) {
  constexpr std::size_t kDataLines = 3;
  std::vector<std::string_view> cells;
  RunLines run;
  std::vector<std::pair<RunLines, std::size_t>> ended;  // with the line that ended each
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = Trimmed(lines[i]);
    if (line.empty() || IsCommentLine(line)) continue;
    SplitCells(line, separator, cells);
    const CellSet numbers = NumberCells(cells);
    if (numbers == 0) {
      if (!run.empty()) ended.emplace_back(std::move(run), i);
      run.clear();
      continue;
    }
    run.emplace_back(i, numbers);
  }
  if (run.empty() && !ended.empty()) {
    run = std::move(ended.back().first);
    ended.pop_back();
  }
  Run found;
  found.lines = run.size();
  found.cells = MajorityCells(run);
  for (const auto& [line, numbers] : run) {
    if ((numbers & found.cells) == found.cells) {
      found.start = line;
      break;
    }
    --found.lines;
  }
  if (found.cells == 0) found.lines = 0;
  for (const auto& [earlier, breaking_line] : ended) {
    if (earlier.size() >= kDataLines && MajorityCells(earlier) == found.cells) {
      found.text_among_data = breaking_line;
      break;
    }
  }
  return found;
}

// The cells of all the lines, each counted up to kMostCells.
std::size_t CellsOfLines(const std::vector<std::string>& lines, Separator separator) {
  std::vector<std::string_view> cells;
  std::size_t count = 0;
  for (const std::string& line : lines) {
    SplitCells(Content(line), separator, cells);
    count += std::min(cells.size(), kMostCells);
  }
  return count;
}

std::vector<std::size_t> Places(CellSet cells) {
  std::vector<std::size_t> places;
  for (std::size_t k = 0; k < kMostCells; ++k) {
    if ((cells >> k) & 1u) places.push_back(k);
  }
  return places;
}

// The code point of a whole, well-formed UTF-8 sequence at text[i] (not
// overlong, no surrogate, at most U+10FFFF), and its length; a length of 0
// where there is none.
std::pair<char32_t, std::size_t> Utf8At(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
  const unsigned char lead = byte(0);
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  if (length == 0 || lead > 0xF4 || i + length > text.size()) return {0, 0};
  char32_t code = lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(k) & 0xC0) != 0x80) return {0, 0};
    code = code << 6 | (byte(k) & 0x3F);
  }
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
    return {0, 0};
  }
  return {code, length};
}

// A column's name as a user reads it: UTF-8 (a byte of no UTF-8 sequence
// read as Latin-1), without quotes, control characters (C1's too) or
// "DEF=" before it.
std::string CleanName(std::string_view cell) {
  cell = Trimmed(cell);
  if (cell.starts_with("DEF=")) cell.remove_prefix(4);
  std::string name;
  for (std::size_t i = 0; i < cell.size();) {
    auto [code, length] = Utf8At(cell, i);
    if (length == 0) {
      code = static_cast<unsigned char>(cell[i]);
      length = 1;
    }
    const std::size_t at = i;
    i += length;
    if (code == '"' || code < 0x20 || (code >= 0x7F && code <= 0x9F)) continue;
    if (code < 0x80) {
      name += static_cast<char>(code);
    } else if (length > 1) {
      name.append(cell.substr(at, length));
    } else {
      name += static_cast<char>(0xC0 | (code >> 6));
      name += static_cast<char>(0x80 | (code & 0x3F));
    }
  }
  return std::string(Trimmed(name));
}

// What the header says of the time base and the units.
struct HeaderValues {
  std::optional<ValueWithUnit> interval;
  std::optional<ValueWithUnit> rate;
  std::optional<ValueWithUnit> start;
  std::optional<Unit> horizontal_unit;
  std::optional<Unit> vertical_unit;
  std::string source;

  // A label and the cell after it: "Sample Interval","4.0E-04".
  void Offer(std::string_view label, std::string_view value) {
    std::string key = NormalWord(label);
    while (!key.empty() && (key.back() == ':' || key.back() == ' ')) key.pop_back();
    if (key.empty() || Trimmed(value).empty()) return;
    constexpr std::array<std::string_view, 7> kIntervals = {
        "sample interval", "sampling interval", "time interval",  "increment",
        "xincrement",      "x increment",       "abtastintervall"};
    constexpr std::array<std::string_view, 3> kRates = {"sample rate", "sampling rate",
                                                        "abtastrate"};
    constexpr std::array<std::string_view, 4> kStarts = {"start", "x0", "start time", "xorigin"};
    const auto is = [&key](const auto& keys) {
      return std::find(keys.begin(), keys.end(), key) != keys.end();
    };
    if (is(kIntervals) && !interval) interval = ReadValueWithUnit(value);
    if (is(kRates) && !rate) rate = ReadValueWithUnit(value);
    if (is(kStarts) && !start) start = ReadValueWithUnit(value);
    const std::string_view unit_text = value.substr(value.find(':') + 1);
    if ((key == "horizontal units" || key == "horizontal unit") && !horizontal_unit) {
      horizontal_unit = UnitOfWord(unit_text);
    }
    if ((key == "vertical units" || key == "vertical unit") && !vertical_unit) {
      vertical_unit = UnitOfWord(unit_text);
    }
    if ((key == "source" || key == "channel") && source.empty()) source = CleanName(value);
  }

  // Label and value side by side in a row of cells.
  void OfferRow(const std::vector<std::string_view>& cells) {
    if (cells.size() == 1) {
      // "Time interval : 0.08uS" in one cell.
      const std::size_t colon = cells[0].find(':');
      if (colon != std::string_view::npos) {
        Offer(cells[0].substr(0, colon), cells[0].substr(colon + 1));
      }
      return;
    }
    for (std::size_t k = 0; k + 1 < cells.size(); ++k) Offer(cells[k], cells[k + 1]);
  }

  // A time of the header in seconds: its own unit, else the horizontal one.
  double Seconds(const ValueWithUnit& value) const {
    const std::optional<Unit> unit =
        value.unit && value.unit->kind == UnitKind::kTime ? value.unit : horizontal_unit;
    const int power = unit && unit->kind == UnitKind::kTime ? unit->power : 0;
    return value.value * std::pow(10.0, power);
  }
};

// The units a free header line names ("# t [ms]  u [mV]", "Zeit in ms",
// "\"Horizontal Units\",\"s\""): of time for the first column, of voltage
// for the second.
struct FreeUnits {
  std::optional<Unit> time;
  std::optional<Unit> voltage;

  void Offer(const std::optional<Unit>& unit) {
    if (!unit) return;
    if (unit->kind == UnitKind::kTime && !time) time = unit;
    if (unit->kind == UnitKind::kVoltage && !voltage) voltage = unit;
  }
};

FreeUnits FreeUnitsIn(std::string_view line) {
  FreeUnits units;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] != '(' && line[i] != '[') continue;
    const std::size_t close = line.find(line[i] == '(' ? ')' : ']', i + 1);
    if (close == std::string_view::npos) break;
    units.Offer(UnitOfWord(line.substr(i + 1, close - i - 1)));
  }
  std::vector<std::string_view> words;
  SplitCells(line, Separator::kBlanks, words);
  for (std::size_t i = 0; i + 1 < words.size(); ++i) {
    if (NormalWord(words[i]) == "in") units.Offer(UnitOfWord(words[i + 1]));
  }
  for (std::size_t slash = line.find('/'); slash != std::string_view::npos;
       slash = line.find('/', slash + 1)) {
    const std::string_view after = Trimmed(line.substr(slash + 1));
    units.Offer(UnitOfWord(after.substr(0, after.find_first_of(" \t;,\"')]"))));
  }
  std::vector<std::string_view> cells;
  for (const Separator separator : {Separator::kSemicolon, Separator::kComma, Separator::kTab}) {
    SplitCells(line, separator, cells);
    for (const std::string_view cell : cells) units.Offer(UnitOfWord(cell));
  }
  return units;
}

bool NameSaysIndex(const std::string& normal) {
  constexpr std::array<std::string_view, 11> kIndexNames = {
      "index", "idx", "nr", "nr.", "no", "no.", "number", "sample", "sequence", "punkt", "#"};
  return std::find(kIndexNames.begin(), kIndexNames.end(), normal) != kIndexNames.end();
}

bool NameSaysTime(const std::string& normal) {
  constexpr std::array<std::string_view, 8> kTimeNames = {"t",      "time",   "zeit",    "x-axis",
                                                          "x axis", "second", "seconds", "sec"};
  if (std::find(kTimeNames.begin(), kTimeNames.end(), normal) != kTimeNames.end()) return true;
  for (const std::string_view start : {"t ", "t(", "t[", "t/", "time", "zeit"}) {
    if (normal.starts_with(start)) return true;
  }
  return false;
}

// The numbers of a column in the data lines decided from, first ones.
std::vector<double> FirstValues(const std::vector<std::string>& lines, const TableLayout& layout,
                                std::size_t cell) {
  std::vector<double> values;
  std::vector<std::string_view> cells;
  for (std::size_t i = layout.first_data_line; i < lines.size() && values.size() < 8; ++i) {
    const std::string_view line = Trimmed(lines[i]);
    if (line.empty() || IsCommentLine(line)) continue;
    SplitCells(line, layout.separator, cells);
    if (cell >= cells.size()) break;
    const std::optional<double> value = ReadNumber(cells[cell], kCommaDecimal);
    if (!value) break;
    values.push_back(*value);
  }
  return values;
}

// Whole numbers counting up by one: a sample's number.
bool CountsSamples(const std::vector<double>& values) {
  if (values.size() < 2) return false;
  for (std::size_t k = 0; k < values.size(); ++k) {
    if (values[k] != std::floor(values[k]) || (k > 0 && values[k] != values[k - 1] + 1)) {
      return false;
    }
  }
  return true;
}

class LayoutReader {
 public:
  explicit LayoutReader(const std::vector<std::string>& lines) : lines_(lines) {}

  TableLayout Read() {
    if (!ChooseSeparator()) {
      layout_.problem = LayoutProblem::kNoNumbers;
      return layout_;
    }
    if (layout_.problem != LayoutProblem::kNone) return layout_;
    ReadHeader();
    NameColumns();
    ChooseTime();
    return layout_;
  }

 private:
  bool ChooseSeparator() {
    Run best;
    std::size_t best_cells = 0;
    for (const Separator separator :
         {Separator::kTab, Separator::kSemicolon, Separator::kComma, Separator::kBlanks}) {
      const Run run = LastRun(lines_, separator);
      // Of separators that read a single column of data alike, the one that
      // parts the header's lines most: "Sample Interval,4E-04".
      const std::size_t cells = CellsOfLines(lines_, separator);
      const auto better = [&] {
        if (run.lines != best.lines) return run.lines > best.lines;
        if (std::popcount(run.cells) != std::popcount(best.cells)) {
          return std::popcount(run.cells) > std::popcount(best.cells);
        }
        return std::popcount(run.cells) == 1 && cells > best_cells;
      };
      if (better()) {
        best = run;
        best_cells = cells;
        layout_.separator = separator;
      }
    }
    if (best.lines == 0) return false;
    if (best.text_among_data != std::string::npos) {
      layout_.problem = LayoutProblem::kTextAmongData;
      layout_.first_data_line = best.text_among_data;
      return true;
    }
    layout_.first_data_line = best.start;
    data_cells_ = Places(best.cells);
    std::vector<std::string_view> cells;
    SplitCells(lines_[best.start], layout_.separator, cells);
    layout_.cells = cells.size();
    return true;
  }

  std::vector<std::string_view> CellsOf(std::string_view line) const {
    std::vector<std::string_view> cells;
    SplitCells(Content(line), layout_.separator, cells);
    return cells;
  }

  void ReadHeader() {
    std::vector<std::string_view> previous;
    for (std::size_t i = 0; i < layout_.first_data_line; ++i) {
      const std::vector<std::string_view> cells = CellsOf(lines_[i]);
      if (cells.empty() || (cells.size() == 1 && cells[0].empty())) continue;
      header_.OfferRow(cells);
      // Labels over their values: "X,CH1,Start,Increment" over
      // "Sequence,Volt,-1e-06,1e-07".
      for (std::size_t k = 0; k < std::min(previous.size(), cells.size()); ++k) {
        header_.Offer(previous[k], cells[k]);
      }
      previous = cells;
    }
    // A header beside the data, left of its first column.
    std::vector<std::string_view> cells;
    for (std::size_t i = layout_.first_data_line; i < lines_.size(); ++i) {
      SplitCells(Trimmed(lines_[i]), layout_.separator, cells);
      cells.resize(std::min(cells.size(), data_cells_.front()));
      if (!cells.empty()) header_.OfferRow(cells);
    }
  }

  // The rows right above the data: units, and names above them.
  void NameColumns() {
    const std::size_t last_cell = data_cells_.back();
    names_.assign(last_cell + 1, std::string());
    units_.assign(last_cell + 1, std::nullopt);
    FreeUnits free;
    bool named = false;
    int rows = 0;
    for (std::size_t i = layout_.first_data_line; i-- > 0;) {
      const std::string_view line = Content(lines_[i]);
      if (line.empty()) continue;
      const std::vector<std::string_view> cells = CellsOf(lines_[i]);
      const bool fits = ++rows <= kNameRows && cells.size() > last_cell &&
                        (layout_.separator != Separator::kBlanks || cells.size() == layout_.cells);
      if (!named && fits && UnitsRow(cells)) {
        for (const std::size_t cell : data_cells_) units_[cell] = UnitOfWord(cells[cell]);
        continue;
      }
      if (!named && fits && NamesRow(cells)) {
        for (const std::size_t cell : data_cells_) names_[cell] = CleanName(cells[cell]);
        named = true;
        continue;
      }
      // The nearest free line that names a unit counts.
      const FreeUnits units = FreeUnitsIn(line);
      if (!free.time && !free.voltage) free = units;
    }
    for (const std::size_t cell : data_cells_) {
      if (const std::optional<Unit> own = UnitInName(names_[cell])) units_[cell] = own;
    }
    free_ = free;
  }

  bool UnitsRow(const std::vector<std::string_view>& cells) const {
    bool any = false;
    for (const std::size_t cell : data_cells_) {
      if (Trimmed(cells[cell]).empty()) continue;
      if (!UnitOfWord(cells[cell])) return false;
      any = true;
    }
    return any;
  }

  bool NamesRow(const std::vector<std::string_view>& cells) const {
    for (const std::size_t cell : data_cells_) {
      if (!Trimmed(cells[cell]).empty() && !ReadNumber(cells[cell], kCommaDecimal)) {
        return true;
      }
    }
    return false;
  }

  TableColumn Column(std::size_t cell, const std::optional<Unit>& fallback, Unit plain) const {
    TableColumn column{cell, names_[cell], plain};
    if (units_[cell]) {
      column.unit = *units_[cell];
    } else if (fallback) {
      column.unit = *fallback;
    }
    return column;
  }

  void ChooseTime() {
    const std::size_t first = data_cells_.front();
    const std::string name = NormalWord(names_[first]);
    const std::optional<Unit>& unit = units_[first];
    const bool header_time = header_.interval || header_.rate;
    TimeSource source = TimeSource::kColumn;
    if (data_cells_.size() == 1) {
      source = TimeSource::kHeader;
    } else if ((unit && unit->kind == UnitKind::kIndex) || NameSaysIndex(name)) {
      source = TimeSource::kIndexColumn;
    } else if ((unit && unit->kind == UnitKind::kTime) || NameSaysTime(name)) {
      source = TimeSource::kColumn;
    } else if (unit) {
      source = TimeSource::kHeader;  // a channel's unit: only channels
    } else if (header_time && CountsSamples(FirstValues(lines_, layout_, first))) {
      source = TimeSource::kIndexColumn;
    }
    layout_.time_source = source;
    const Unit volts{UnitKind::kVoltage, 0, "V"};
    const Unit seconds{UnitKind::kTime, 0, "s"};
    std::optional<Unit> time_unit = header_.horizontal_unit;
    if (free_.time) time_unit = free_.time;
    std::optional<Unit> signal_unit = header_.vertical_unit;
    for (const std::size_t cell : data_cells_) {
      if (source != TimeSource::kHeader && cell == first) {
        layout_.time =
            Column(cell, source == TimeSource::kColumn ? time_unit : std::nullopt,
                   source == TimeSource::kColumn ? seconds : Unit{UnitKind::kIndex, 0, ""});
        continue;
      }
      // A free line's voltage names the first signal column.
      TableColumn column = Column(
          cell, layout_.channels.empty() && free_.voltage ? free_.voltage : signal_unit, volts);
      if (column.name.empty() && data_cells_.size() <= 2) column.name = header_.source;
      layout_.channels.push_back(std::move(column));
    }
    if (source == TimeSource::kColumn) return;
    if (header_.interval) {
      layout_.interval = header_.Seconds(*header_.interval);
    } else if (header_.rate && header_.rate->value > 0) {
      layout_.interval = 1.0 / header_.rate->value;
    }
    if (header_.start) layout_.start = header_.Seconds(*header_.start);
    if (!(layout_.interval > 0.0) || !std::isfinite(layout_.interval)) {
      layout_.problem = LayoutProblem::kNoTimeBase;
    }
  }

  const std::vector<std::string>& lines_;
  TableLayout layout_;
  std::vector<std::size_t> data_cells_;
  HeaderValues header_;
  std::vector<std::string> names_;          // by cell
  std::vector<std::optional<Unit>> units_;  // by cell: the column's own
  FreeUnits free_;
};

}  // namespace

bool IsCommentLine(std::string_view line) {
  line = Trimmed(line);
  return !line.empty() && (line.front() == '#' || line.front() == '%');
}

TableLayout DecideLayout(const std::vector<std::string>& lines) {
  return LayoutReader(lines).Read();
}

}  // namespace spektralyse
