#include "exercise_fields.h"

#include <toml++/toml.h>

#include <limits>
#include <sstream>

#include "exercise_file.h"
#include "number_text.h"
#include "presets.h"

namespace spektralyse {
namespace {

struct SchemeName {
  std::string_view name;
  bool white_background;
  bool color_mode;
};
constexpr std::array<SchemeName, 3> kSchemes = {{
    {"white", true, true},
    {"mono", true, false},
    {"black", false, true},
}};

std::string Quoted(std::string_view word) {
  std::string quoted(1, '"');
  quoted.append(word);
  quoted += '"';
  return quoted;
}

std::string PointsValue(const Exercise& exercise) {
  std::string text = "[\n";
  for (const WrittenPoint& point : exercise.points) {
    text += "  [" + point.t + ", " + point.u + "],\n";
  }
  return text + "]";
}

// A number as the session reads it; a text no number reads as NaN, equal
// to nothing.
long double ValueOf(const std::string& text) {
  const ExtendedEntry entry = ParseExtendedEntry(text);
  return entry.status == EntryStatus::kOk ? entry.value
                                          : std::numeric_limits<long double>::quiet_NaN();
}

bool SamePoints(const Exercise& a, const Exercise& b) {
  if (a.points.size() != b.points.size()) return false;
  for (std::size_t i = 0; i < a.points.size(); ++i) {
    if (ValueOf(a.points[i].t) != ValueOf(b.points[i].t) ||
        ValueOf(a.points[i].u) != ValueOf(b.points[i].u)) {
      return false;
    }
  }
  return true;
}

}  // namespace

std::string_view SchemeWord(bool white_background, bool color_mode) {
  for (const SchemeName& scheme : kSchemes) {
    if (scheme.white_background == white_background &&
        (!white_background || scheme.color_mode == color_mode)) {
      return scheme.name;
    }
  }
  return kSchemes[0].name;
}

std::optional<SchemeChoice> SchemeOfWord(std::string_view word) {
  for (const SchemeName& scheme : kSchemes) {
    if (scheme.name == word) return SchemeChoice{scheme.white_background, scheme.color_mode};
  }
  return std::nullopt;
}

std::string TomlString(const std::string& text) {
  std::ostringstream out;
  out << toml::value<std::string>(text);
  return out.str();
}

bool HasMeasurement(const Exercise& exercise) { return !(exercise.measured == MeasuredScale{}); }

// The measurement's fields: written all where the exercise has one, but
// for an empty name and the unit volt.
std::optional<std::string> MeasuredValue(std::string_view key, const MeasuredScale& measured) {
  if (key == "file") {
    if (measured.file.empty()) return std::nullopt;
    return TomlString(measured.file);
  }
  if (key == "column") {
    if (measured.column.empty()) return std::nullopt;
    return TomlString(measured.column);
  }
  if (key == "unit") {
    if (measured.unit == "V") return std::nullopt;
    return TomlString(measured.unit);
  }
  if (key == "time_scale_s") return ExactText(measured.time_scale_s);
  if (key == "time_offset_s") return ExactText(measured.time_offset_s);
  if (key == "voltage_scale_v") return ExactText(measured.voltage_scale_v);
  if (key == "voltage_offset_v") return ExactText(measured.voltage_offset_v);
  return std::nullopt;
}

std::optional<std::string> FieldValue(std::string_view field, const Exercise& exercise) {
  if (field.starts_with("measured.")) {
    if (!HasMeasurement(exercise)) return std::nullopt;
    return MeasuredValue(field.substr(9), exercise.measured);
  }
  if (field == "format") return std::to_string(kExerciseFormat);
  if (field == "title" || field == "task") {
    const std::string& text = field == "title" ? exercise.title : exercise.task;
    if (text.empty()) return std::nullopt;
    return TomlString(text);
  }
  if (field == "signal.preset") {
    if (exercise.preset == kNoPreset) return std::nullopt;
    return std::to_string(exercise.preset + 1);
  }
  if (field == "signal.points") return PointsValue(exercise);
  if (field == "view.period") {
    if (exercise.period == kNoPeriod) return std::nullopt;
    return ExactText(PeriodOf(exercise.period));
  }
  if (field == "view.fmax") return ExactText(FrequencyRangeOf(exercise.frequency_range));
  if (field == "view.scale") return Quoted(exercise.linear_scale ? "lin" : "db");
  if (field == "view.scheme") {
    return Quoted(SchemeWord(exercise.white_background, exercise.color_mode));
  }
  if (field == "view.table") return exercise.table ? "true" : "false";
  return std::nullopt;
}

bool FieldAtDefault(std::string_view field, const Exercise& exercise) {
  const Exercise defaults;
  if (field == "view.fmax") return exercise.frequency_range == defaults.frequency_range;
  if (field == "view.scale") return exercise.linear_scale == defaults.linear_scale;
  if (field == "view.scheme") {
    return SchemeWord(exercise.white_background, exercise.color_mode) ==
           SchemeWord(defaults.white_background, defaults.color_mode);
  }
  if (field == "view.table") return exercise.table == defaults.table;
  // A preset's own points are read from the preset where the file has none.
  if (field == "signal.points") {
    if (exercise.preset == kNoPreset) return false;
    Exercise preset_only = exercise;
    preset_only.points = WrittenPointsOf(PresetPoints(exercise.preset));
    return SamePoints(preset_only, exercise);
  }
  return !FieldValue(field, exercise).has_value();
}

bool SameExercise(const Exercise& a, const Exercise& b) {
  return a.title == b.title && a.task == b.task && a.preset == b.preset && a.period == b.period &&
         a.frequency_range == b.frequency_range && a.linear_scale == b.linear_scale &&
         SchemeWord(a.white_background, a.color_mode) ==
             SchemeWord(b.white_background, b.color_mode) &&
         a.table == b.table && a.measured == b.measured && SamePoints(a, b);
}

}  // namespace spektralyse
