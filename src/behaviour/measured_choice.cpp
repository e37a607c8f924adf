#include "measured_choice.h"

#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "measured_choice_texts.h"
#include "period_detection.h"
#include "support_points.h"
#include "unit_words.h"

namespace spektralyse {
namespace {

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

// The times a text names, each a number with its unit after it or not:
// "0.5 1.5", "0.5ms 1.5ms", "0.5 ms; 1.5 ms".
std::vector<std::string> TimesTyped(std::string_view typed) {
  std::vector<std::string_view> words;
  SplitCells(typed, Separator::kBlanks, words);
  std::vector<std::string> times;
  for (std::string_view word : words) {
    while (!word.empty() && word.back() == ';') word.remove_suffix(1);
    if (word.empty()) continue;
    // A unit alone belongs to the number before it.
    if (!times.empty() && UnitOfWord(word)) {
      times.back() += word;
    } else {
      times.emplace_back(word);
    }
  }
  return times;
}

// A time as typed in the file's own unit, in seconds; nullopt for no number.
std::optional<double> TimeOfText(std::string_view text, const MeasuredRecord& record) {
  const std::optional<ValueWithUnit> time = ReadValueWithUnit(text);
  if (!time || (time->unit && time->unit->kind != UnitKind::kTime)) return std::nullopt;
  const int power = time->unit ? time->unit->power : TimeUnitOfFile(record).power;
  return time->value * std::pow(10.0, power);
}

// The part from ... to, the first less, within the record.
std::optional<RecordSection> RangeOf(std::string_view from_text, std::string_view to_text,
                                     const MeasuredRecord& record, std::size_t column) {
  const std::optional<double> from = TimeOfText(from_text, record);
  const std::optional<double> to = TimeOfText(to_text, record);
  const ThinnedCurve& curve = record.columns[column].curve;
  if (!from || !to || !(*from < *to) || !(curve.t.front() < curve.t.back()) ||
      *to <= curve.t.front() || *from >= curve.t.back()) {
    return std::nullopt;
  }
  return RecordSection{RecordSection::Kind::kRange, *from, *to};
}

std::string BadRange(std::string_view typed, const MeasuredRecord& record, std::size_t column) {
  const ThinnedCurve& curve = record.columns[column].curve;
  return BadTimeRangeMessage(std::string(typed), record, curve.t.front(), curve.t.back());
}

// The range the user types, asked for; nullopt where cancelled or refused
// (its message shown).
std::optional<RecordSection> AskRange(const MeasuredRecord& record, std::size_t column,
                                      MessageDialogs& dialogs) {
  const ThinnedCurve& curve = record.columns[column].curve;
  const std::optional<std::string> typed =
      dialogs.AskText(TimeRangeQuestion(record, curve.t.front(), curve.t.back()),
                      TimeRangeSuggestion(record, curve.t.front(), curve.t.back()));
  if (!typed) return std::nullopt;
  const std::vector<std::string> times = TimesTyped(*typed);
  std::optional<RecordSection> range;
  if (times.size() == 2) range = RangeOf(times[0], times[1], record, column);
  if (!range) {
    dialogs.Show(DialogType::kError, BadRange(*typed, record, column), DialogButtons::kOk);
  }
  return range;
}

}  // namespace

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
  // A table short enough to open whole, point for point, is no record to
  // take a part of.
  const bool record_of_samples = record.samples > static_cast<std::size_t>(kMaxSupportPoints);
  const std::optional<DetectedPeriod> period =
      record_of_samples ? DetectPeriod(record.columns[column].curve) : std::nullopt;
  RecordSection section;
  if (period || record.samples >= kLongRecord) {
    std::vector<std::string> choices{WholeRecordChoice()};
    if (period) choices.push_back(OnePeriodChoice(period->period));
    choices.push_back(TimeRangeChoice());
    const std::optional<int> chosen = dialogs.Choose(SectionQuestion(name, record), choices);
    if (!chosen) return false;
    if (period && *chosen == 1) section.kind = RecordSection::Kind::kPeriod;
    if (*chosen > 0 && static_cast<std::size_t>(*chosen) + 1 == choices.size()) {
      const std::optional<RecordSection> range = AskRange(record, column, dialogs);
      if (!range) return false;
      section = *range;
    }
  }
  return ChooseMeasured(file, column, section);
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
    // Each time on its own ("0.5 ms" may hold a blank); one not given is
    // the record's end.
    const ThinnedCurve& curve = record.columns[column].curve;
    const std::string from =
        options.from.empty() ? TimeText(record, curve.t.front()) : options.from;
    const std::string to = options.to.empty() ? TimeText(record, curve.t.back()) : options.to;
    const std::optional<RecordSection> range = RangeOf(from, to, record, column);
    if (!range) return BadRange(from + " " + to, record, column);
    section = *range;
  }
  ChooseMeasured(file, column, section);
  return {};
}

}  // namespace spektralyse
