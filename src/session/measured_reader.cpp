#include "measured_reader.h"

#include <algorithm>
#include <cmath>

#include "number_text.h"
#include "support_points.h"

namespace spektralyse {
namespace {

// The layout is decided from this many lines, or fewer once the data have
// begun clearly; a header may take up to the larger limits.
constexpr std::size_t kDecidingLines = 256;
constexpr std::size_t kLeastDataLines = 16;
constexpr std::size_t kMostPrefixLines = 4096;
constexpr std::size_t kMostPrefixBytes = 4 * 1024 * 1024;

// The number times 10^power (power <= 0), exactly: its decimal point moved,
// an exponent kept as it is ("12,5" in ms is "0.0125").
std::string ScaledText(std::string_view cell, int power) {
  std::string number(cell);
  std::replace(number.begin(), number.end(), ',', '.');
  if (power == 0) return number;
  std::size_t pos = 0;
  std::string sign;
  if (!number.empty() && (number[0] == '+' || number[0] == '-')) sign = number[pos++];
  std::string digits;
  while (pos < number.size() && number[pos] >= '0' && number[pos] <= '9') digits += number[pos++];
  std::string fraction;
  if (pos < number.size() && number[pos] == '.') ++pos;
  while (pos < number.size() && number[pos] >= '0' && number[pos] <= '9') {
    fraction += number[pos++];
  }
  const std::string exponent = number.substr(pos);
  // One zero more than the point moves: the whole part keeps a digit.
  digits.insert(0, static_cast<std::size_t>(1 - power), '0');
  const std::size_t point = digits.size() - static_cast<std::size_t>(-power);
  const std::size_t first = std::min(digits.find_first_not_of('0'), point - 1);
  return sign + digits.substr(first, point - first) + "." + digits.substr(point) + fraction +
         exponent;
}

}  // namespace

void MeasuredReader::Feed(std::string_view bytes) {
  if (!record_.ok() || bytes.empty()) return;
  if (!started_) {
    started_ = true;
    // A byte-order mark, as some editors write before UTF-8 text.
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  }
  if (bytes.find('\0') != std::string_view::npos) {
    Fail(MeasuredProblem::kNotText, 0);
    return;
  }
  std::size_t start = 0;
  while (record_.ok()) {
    const std::size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) break;
    if (pending_.empty()) {
      TakeLine(bytes.substr(start, end - start));
    } else {
      pending_.append(bytes.substr(start, end - start));
      TakeLine(pending_);
      pending_.clear();
    }
    start = end + 1;
  }
  if (start < bytes.size() && record_.ok()) pending_.append(bytes.substr(start));
  // A line that never ends is no table's: refused, not kept whole.
  if (pending_.size() > kLongestLine) {
    Fail(MeasuredProblem::kLongLine, line_number_ + 1);
    pending_.clear();
  }
}

void MeasuredReader::TakeLine(std::string_view line) {
  ++line_number_;
  if (line.size() > kLongestLine) {
    Fail(MeasuredProblem::kLongLine, line_number_);
    return;
  }
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (decided_) {
    DataLine(line, line_number_);
    return;
  }
  prefix_.emplace_back(line);
  prefix_bytes_ += line.size();
  if (EnoughToDecide()) Decide();
}

bool MeasuredReader::EnoughToDecide() const {
  if (prefix_.size() >= kMostPrefixLines || prefix_bytes_ >= kMostPrefixBytes) return true;
  if (prefix_.size() < kDecidingLines || prefix_.size() % kDecidingLines != 0) return false;
  const TableLayout layout = DecideLayout(prefix_);
  return layout.problem == LayoutProblem::kNone &&
         prefix_.size() - layout.first_data_line >= kLeastDataLines;
}

void MeasuredReader::Decide() {
  decided_ = true;
  record_.layout = DecideLayout(prefix_);
  const TableLayout& layout = record_.layout;
  switch (layout.problem) {
    case LayoutProblem::kNone:
      break;
    case LayoutProblem::kNoNumbers:
      Fail(MeasuredProblem::kNoNumbers, 0);
      return;
    case LayoutProblem::kNoTimeBase:
      Fail(MeasuredProblem::kNoTimeBase, 0);
      return;
    case LayoutProblem::kTextAmongData: {
      // As a data line later in the file that holds no number is refused.
      const std::size_t line = layout.first_data_line;
      SplitCells(Trimmed(prefix_[line]), layout.separator, cells_);
      Fail(MeasuredProblem::kNotANumber, static_cast<int>(line) + 1);
      record_.cells = 1;
      record_.text = cells_.empty() ? std::string() : std::string(cells_.front());
      return;
    }
  }
  for (const TableColumn& column : layout.channels) {
    record_.columns.push_back({column.name, column.unit, {}});
    thinnings_.emplace_back(most_candidates_);
  }
  const std::vector<std::string> lines = std::move(prefix_);
  prefix_.clear();
  for (std::size_t i = layout.first_data_line; i < lines.size() && record_.ok(); ++i) {
    DataLine(lines[i], static_cast<int>(i) + 1);
  }
}

void MeasuredReader::Fail(MeasuredProblem problem, int line) {
  if (!record_.ok()) return;
  record_.problem = problem;
  record_.line = line;
}

bool MeasuredReader::ReadCells(std::string_view line, Separator separator, double& time,
                               Failure& failure) {
  const TableLayout& layout = record_.layout;
  SplitCells(line, separator, cells_);
  const auto read = [&](const TableColumn& column) -> std::optional<double> {
    if (column.cell >= cells_.size()) {
      failure = {MeasuredProblem::kMissingCell, static_cast<int>(cells_.size()), {}};
      return std::nullopt;
    }
    // A comma is a decimal mark wherever it is no separator.
    const std::optional<double> value = ReadNumber(cells_[column.cell], true);
    if (!value) {
      const std::string_view cell = cells_[column.cell];
      const bool too_large =
          ParseExtendedEntry(CommaToPoint(cell)).status == EntryStatus::kConversionFailed;
      failure = {too_large ? MeasuredProblem::kTooLarge : MeasuredProblem::kNotANumber,
                 static_cast<int>(column.cell) + 1, std::string(cell)};
    }
    return value;
  };
  if (layout.time_source == TimeSource::kHeader) {
    time = layout.start + static_cast<double>(record_.samples) * layout.interval;
  } else {
    const std::optional<double> value = read(layout.time);
    if (!value) return false;
    time = layout.time_source == TimeSource::kIndexColumn
               ? layout.start + *value * layout.interval
               : *value * std::pow(10.0, layout.time.unit.power);
  }
  if (!std::isfinite(time)) {
    failure = {MeasuredProblem::kTimeTooLarge, 0, {}};
    return false;
  }
  values_.clear();
  for (const TableColumn& column : layout.channels) {
    const std::optional<double> value = read(column);
    if (!value) return false;
    values_.push_back(*value * std::pow(10.0, column.unit.power));
  }
  return true;
}

void MeasuredReader::DataLine(std::string_view line, int number) {
  if (!record_.ok()) return;
  const std::string_view content = Trimmed(line);
  if (content.empty() || IsCommentLine(content)) return;
  const TableLayout& layout = record_.layout;
  double time = 0.0;
  Failure failure;
  // A line apart by another separator than the table's (a spreadsheet's
  // line pasted among a script's) still counts where it reads whole.
  if (!ReadCells(content, layout.separator, time, failure)) {
    Failure other;
    bool read = false;
    for (const Separator separator :
         {Separator::kSemicolon, Separator::kBlanks, Separator::kComma, Separator::kTab}) {
      if (separator != layout.separator && ReadCells(content, separator, time, other)) {
        read = true;
        break;
      }
    }
    if (!read) {
      Fail(failure.problem, number);
      record_.cells = failure.cells;
      record_.text = std::move(failure.text);
      return;
    }
  }
  if (record_.samples > 0 && time < last_time_) {
    Fail(MeasuredProblem::kTimeGoesBack, number);
    record_.other_line = last_time_line_;
    return;
  }
  last_time_ = time;
  last_time_line_ = number;
  for (std::size_t k = 0; k < thinnings_.size(); ++k) thinnings_[k].Add(time, values_[k]);
  if (record_.written.size() <= static_cast<std::size_t>(kMaxSupportPoints)) {
    WrittenSample sample;
    sample.line = number;
    if (layout.time_source == TimeSource::kColumn) {
      sample.t = ScaledText(cells_[layout.time.cell], layout.time.unit.power);
    }
    for (const TableColumn& column : layout.channels) {
      sample.values.push_back(ScaledText(cells_[column.cell], column.unit.power));
    }
    record_.written.push_back(std::move(sample));
  }
  ++record_.samples;
}

MeasuredRecord MeasuredReader::Finish() {
  if (!pending_.empty() && record_.ok()) {
    const std::string last = std::move(pending_);
    pending_.clear();
    TakeLine(last);
  }
  if (!decided_ && record_.ok()) Decide();
  if (record_.ok() && record_.samples == 0) Fail(MeasuredProblem::kNoNumbers, 0);
  if (record_.ok() && record_.samples == 1) Fail(MeasuredProblem::kOneSample, 0);
  for (std::size_t k = 0; k < thinnings_.size() && record_.ok(); ++k) {
    record_.columns[k].curve = thinnings_[k].Curve();
  }
  if (record_.written.size() > static_cast<std::size_t>(kMaxSupportPoints)) {
    record_.written.clear();
  }
  return std::move(record_);
}

double FileTimeUnit::Of(double seconds) const { return seconds / std::pow(10.0, power); }

FileTimeUnit TimeUnitOfFile(const MeasuredRecord& record) {
  if (record.layout.time_source != TimeSource::kColumn) return {};
  return {record.layout.time.unit.symbol, record.layout.time.unit.power};
}

MeasuredRecord ReadMeasuredText(std::string_view text) {
  MeasuredReader reader;
  reader.Feed(text);
  return reader.Finish();
}

}  // namespace spektralyse
