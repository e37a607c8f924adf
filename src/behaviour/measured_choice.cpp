#include "measured_choice.h"

#include <cmath>
#include <vector>

#include "measured_choice_texts.h"
#include "real_unit_texts.h"
#include "support_points.h"
#include "unit_words.h"

namespace spektralyse {
namespace {

// The power of ten of the file's own time unit against the second, and its
// symbol.
int TimePower(const MeasuredRecord& record) {
  return record.layout.time_source == TimeSource::kColumn ? record.layout.time.unit.power : 0;
}
std::string TimeSymbol(const MeasuredRecord& record) {
  return record.layout.time_source == TimeSource::kColumn ? record.layout.time.unit.symbol : "s";
}

// The record's first and last time in its file's unit.
double InFileUnit(double seconds, const MeasuredRecord& record) {
  return seconds / std::pow(10.0, TimePower(record));
}

std::optional<std::size_t> ColumnOf(std::string_view asked, const MeasuredRecord& record) {
  for (std::size_t k = 0; k < record.columns.size(); ++k) {
    if (record.columns[k].name == asked || ColumnChoiceText(record, k) == asked) return k;
  }
  if (const std::optional<ValueWithUnit> number = ReadValueWithUnit(asked);
      number && !number->unit && number->value >= 1 && number->value == std::floor(number->value) &&
      number->value <= static_cast<double>(record.columns.size())) {
    return static_cast<std::size_t>(number->value) - 1;
  }
  return std::nullopt;
}

// "from to" as typed: two times, the first less, within the record.
std::optional<RecordSection> RangeOfText(std::string_view typed, const MeasuredRecord& record,
                                         std::size_t column) {
  std::vector<std::string_view> parts;
  SplitCells(typed, Separator::kBlanks, parts);
  if (parts.size() != 2) SplitCells(typed, Separator::kSemicolon, parts);
  if (parts.size() != 2) return std::nullopt;
  const std::optional<double> from = TimeOfText(parts[0], record);
  const std::optional<double> to = TimeOfText(parts[1], record);
  const ThinnedCurve& curve = record.columns[column].curve;
  if (!from || !to || !(*from < *to) || *to <= curve.t.front() || *from >= curve.t.back()) {
    return std::nullopt;
  }
  return RecordSection{RecordSection::Kind::kRange, *from, *to};
}

std::string BadRange(std::string_view typed, const MeasuredRecord& record, std::size_t column) {
  const ThinnedCurve& curve = record.columns[column].curve;
  return BadTimeRangeMessage(std::string(typed), TimeSymbol(record),
                             InFileUnit(curve.t.front(), record),
                             InFileUnit(curve.t.back(), record));
}

}  // namespace

std::optional<double> TimeOfText(std::string_view text, const MeasuredRecord& record) {
  const std::optional<ValueWithUnit> time = ReadValueWithUnit(text);
  if (!time || (time->unit && time->unit->kind != UnitKind::kTime)) return std::nullopt;
  const int power = time->unit ? time->unit->power : TimePower(record);
  return time->value * std::pow(10.0, power);
}

bool AskMeasuredChoice(FileForOpening& file, MessageDialogs& dialogs) {
  const MeasuredRecord& record = *file.record;
  const std::string name = FileNameOf(file.path);
  std::size_t column = 0;
  if (record.columns.size() > 1) {
    std::vector<std::string> names;
    for (std::size_t k = 0; k < record.columns.size(); ++k) {
      names.push_back(ColumnChoiceText(record, k));
    }
    const std::optional<int> chosen = dialogs.Choose(ColumnQuestion(name), names);
    if (!chosen) return false;
    column = static_cast<std::size_t>(*chosen);
  }
  const ThinnedCurve& curve = record.columns[column].curve;
  // A table short enough to open whole, point for point, is no record to
  // take a part of.
  const bool record_of_samples = record.samples > static_cast<std::size_t>(kMaxSupportPoints);
  const std::optional<DetectedPeriod> period =
      record_of_samples ? DetectPeriod(curve) : std::nullopt;
  RecordSection section;
  if (period || record.samples >= kLongRecord) {
    std::vector<std::string> choices{WholeRecordChoice()};
    if (period) choices.push_back(OnePeriodChoice(period->period));
    choices.push_back(TimeRangeChoice());
    const std::optional<int> chosen = dialogs.Choose(SectionQuestion(name, record), choices);
    if (!chosen) return false;
    if (period && *chosen == 1) section.kind = RecordSection::Kind::kPeriod;
    if (*chosen > 0 && static_cast<std::size_t>(*chosen) + 1 == choices.size()) {
      const double from = InFileUnit(curve.t.front(), record);
      const double to = InFileUnit(curve.t.back(), record);
      const std::optional<std::string> typed =
          dialogs.AskText(TimeRangeQuestion(TimeSymbol(record), from, to),
                          PlainNumberText(from) + " " + PlainNumberText(to));
      if (!typed) return false;
      const std::optional<RecordSection> range = RangeOfText(*typed, record, column);
      if (!range) {
        dialogs.Show(DialogType::kError, BadRange(*typed, record, column), DialogButtons::kOk);
        return false;
      }
      section = *range;
    }
  }
  if (ChooseMeasured(file, column, section)) return true;
  dialogs.Show(DialogType::kError, BadRange("", record, column), DialogButtons::kOk);
  return false;
}

std::string ApplyMeasuredOptions(FileForOpening& file, const MeasuredOptions& options) {
  const MeasuredRecord& record = *file.record;
  const std::string name = FileNameOf(file.path);
  std::size_t column = 0;
  if (!options.column.empty()) {
    const std::optional<std::size_t> found = ColumnOf(options.column, record);
    if (!found) return UnknownColumnMessage(name, options.column, record);
    column = *found;
  }
  RecordSection section;
  if (options.period) {
    if (!DetectPeriod(record.columns[column].curve)) return NoPeriodMessage(name);
    section.kind = RecordSection::Kind::kPeriod;
  } else if (!options.from.empty() || !options.to.empty()) {
    const ThinnedCurve& curve = record.columns[column].curve;
    const std::string from =
        options.from.empty() ? PlainNumberText(InFileUnit(curve.t.front(), record)) : options.from;
    const std::string to =
        options.to.empty() ? PlainNumberText(InFileUnit(curve.t.back(), record)) : options.to;
    const std::optional<RecordSection> range = RangeOfText(from + " " + to, record, column);
    if (!range) return BadRange(from + " " + to, record, column);
    section = *range;
  }
  if (!ChooseMeasured(file, column, section)) return BadRange("", record, column);
  return {};
}

}  // namespace spektralyse
