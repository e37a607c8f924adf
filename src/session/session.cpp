#include "session.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "presets.h"

namespace spektralyse {

Session::Session() {
  state_.points = PresetPoints(0);
  state_.preset = 0;
  Draw();
}

int Session::Subscribe(Listener listener) {
  listeners_.emplace_back(++last_subscription_, std::move(listener));
  return last_subscription_;
}

void Session::Unsubscribe(int subscription) {
  std::erase_if(listeners_,
                [subscription](const auto& entry) { return entry.first == subscription; });
}

void Session::Notify(unsigned changes) {
  for (const auto& [subscription, listener] : listeners_) listener(changes);
}

void Session::Draw() {
  const int n = state_.points.count;
  state_.enabled_points = n;
  // The voltages beyond the count go; their times stay, so a larger count
  // later shows them again.
  for (int i = std::max(n + 1, 1); i <= kMaxSupportPoints; ++i) state_.points.u[i] = 0.0L;
  state_.plots_shown = true;
  if (state_.period != kNoPeriod) state_.table_source = TableSource{state_.points, state_.period};
}

void Session::ClearChoices() {
  state_.preset = kNoPreset;
  state_.period = kNoPeriod;
  // The frequency list shows nothing chosen; f_max stays as it is.
  state_.frequency_range = kNoChoice;
}

void Session::HideTable() {
  state_.table_button_shown = false;
  state_.table_shown = false;
}

void Session::LoadPreset(int index) {
  assert(index >= 0 && index < kPresetCount);
  HideTable();
  state_.points = PresetPoints(index);
  state_.preset = index;
  // A new start: the exercise or measured points open before, with their
  // file, title and task, are left (an undo brings them back), so that a
  // save never writes the preset into their file.
  state_.file = {};
  state_.title.clear();
  state_.task.clear();
  state_.measured = {};
  state_.period = kNoPeriod;
  state_.frequency_range = kDefaultFrequencyRange;
  state_.f_min = -1.0L;
  state_.f_max = 5.0L;
  Draw();
  Notify(kPointsChanged | kChoicesChanged | kTableChanged | kPlotsChanged | kFileChanged |
         kTextsChanged);
}

EntryVerdict Session::SetValueFromText(long double& stored, std::string_view text) {
  ValueEntry entry = CheckValueText(text);
  EntryVerdict verdict{entry.problem, EntryKind::kValue, std::move(entry.text)};
  if (!verdict.accepted()) return verdict;
  ClearChoices();
  stored = entry.value;
  state_.plots_shown = false;
  Notify(kPointsChanged | kChoicesChanged | kPlotsChanged);
  return verdict;
}

EntryVerdict Session::SetTimeFromText(int k, std::string_view text) {
  assert(k >= 1 && k <= kMaxSupportPoints);
  return SetValueFromText(state_.points.t[k], text);
}

EntryVerdict Session::SetVoltageFromText(int k, std::string_view text) {
  assert(k >= 1 && k <= kMaxSupportPoints);
  return SetValueFromText(state_.points.u[k], text);
}

EntryVerdict Session::SetCountFromText(std::string_view text) {
  CountEntry entry = CheckCountText(text);
  EntryVerdict verdict{entry.problem, EntryKind::kCount, std::move(entry.text)};
  if (!verdict.accepted()) return verdict;
  ClearChoices();
  state_.points.count = entry.value;
  state_.plots_shown = false;
  state_.enabled_points = entry.value;
  for (int i = entry.value + 1; i <= kMaxSupportPoints; ++i) state_.points.u[i] = 0.0L;
  HideTable();
  Notify(kPointsChanged | kChoicesChanged | kTableChanged | kPlotsChanged);
  return verdict;
}

void Session::ResetPoints() {
  state_.points = SupportPoints{};
  // Points typed anew are no measurement's.
  state_.measured = {};
  HideTable();
  state_.plots_shown = false;
  // The period and the frequency range stay chosen.
  state_.preset = kNoPreset;
  Notify(kPointsChanged | kChoicesChanged | kTableChanged | kPlotsChanged);
}

OpenVerdict Session::CheckWrittenPoints(const std::vector<WrittenPoint>& written,
                                        SupportPoints& points) const {
  OpenVerdict verdict;
  const int count = static_cast<int>(written.size());
  if (count < kFewestPoints || count > kMaxSupportPoints) {
    verdict.problem = OpenProblem::kPointCount;
    verdict.count = count;
    return verdict;
  }
  points = SupportPoints{};
  points.count = count;
  for (int k = 1; k <= count; ++k) {
    const WrittenPoint& point = written[static_cast<std::size_t>(k - 1)];
    for (const bool time : {true, false}) {
      ValueEntry entry = CheckValueText(time ? point.t : point.u);
      if (entry.problem != EntryProblem::kNone) {
        verdict.problem = OpenProblem::kEntry;
        verdict.point = k;
        verdict.time = time;
        verdict.entry = {entry.problem, EntryKind::kValue, std::move(entry.text)};
        return verdict;
      }
      (time ? points.t : points.u)[k] = entry.value;
    }
  }
  verdict.rule = CheckSupportPoints(points);
  if (!verdict.rule.ok()) verdict.problem = OpenProblem::kRule;
  return verdict;
}

void Session::TakePoints(const SupportPoints& points) {
  state_.points = points;
  state_.preset = kNoPreset;
}

void Session::MarkSaved(FileOrigin file) {
  state_.file = std::move(file);
  Notify(kFileChanged);
}

bool Session::SetExerciseTexts(std::string title, std::string task) {
  if (title == state_.title && task == state_.task) return false;
  state_.title = std::move(title);
  state_.task = std::move(task);
  Notify(kTextsChanged);
  return true;
}

bool Session::ShapePoints(const std::optional<SupportPoints>& shaped) {
  if (!state_.plots_shown || !shaped || *shaped == state_.points) return false;
  state_.points = *shaped;
  state_.preset = kNoPreset;
  Draw();
  Notify(kPointsChanged | kChoicesChanged | kPlotsChanged);
  return true;
}

bool Session::MovePoint(int k, long double t, long double u, Snap snap) {
  return ShapePoints(MovedPoint(state_.points, k, t, u, snap));
}

bool Session::InsertPoint(int segment, long double t, Snap snap) {
  return ShapePoints(InsertedPoint(state_.points, segment, t, snap));
}

bool Session::RemovePoint(int k) { return ShapePoints(RemovedPoint(state_.points, k)); }

void Session::Revert(const SessionState& from, const SessionState& to) {
  const auto take = [](auto& field, const auto& was, const auto& becomes) {
    if (!(was == becomes)) field = becomes;
  };
  SessionState& s = state_;
  take(s.points, from.points, to.points);
  take(s.enabled_points, from.enabled_points, to.enabled_points);
  take(s.preset, from.preset, to.preset);
  take(s.period, from.period, to.period);
  take(s.frequency_range, from.frequency_range, to.frequency_range);
  take(s.f_max, from.f_max, to.f_max);
  take(s.f_min, from.f_min, to.f_min);
  take(s.linear_scale, from.linear_scale, to.linear_scale);
  take(s.white_background, from.white_background, to.white_background);
  take(s.color_mode, from.color_mode, to.color_mode);
  take(s.table_button_shown, from.table_button_shown, to.table_button_shown);
  take(s.table_shown, from.table_shown, to.table_shown);
  take(s.plots_shown, from.plots_shown, to.plots_shown);
  take(s.table_source, from.table_source, to.table_source);
  take(s.title, from.title, to.title);
  take(s.task, from.task, to.task);
  take(s.file, from.file, to.file);
  take(s.measured, from.measured, to.measured);
  // A table opened since the step, which hid its button, goes with it: no
  // table is shown without its button.
  if (!s.table_button_shown) s.table_shown = false;
  // The drawing shows the points the step leads to wherever they can be
  // drawn, also where the step's own end had the drawing cleared (a value
  // typed, then "Rechnen" refused), so that it never stays blank beside
  // valid points.
  s.plots_shown = CheckSupportPoints(s.points).ok();
  if (s.plots_shown) Draw();
  Notify(kPointsChanged | kChoicesChanged | kSchemeChanged | kTableChanged | kPlotsChanged |
         kFileChanged | kTextsChanged);
}

OpenVerdict Session::OpenExercise(const Exercise& exercise, FileOrigin file) {
  SupportPoints points;
  OpenVerdict verdict = CheckWrittenPoints(exercise.points, points);
  if (!verdict.ok()) return verdict;
  if (exercise.preset != kNoPreset && !(PresetPoints(exercise.preset) == points)) {
    verdict.problem = OpenProblem::kNotThePreset;
    return verdict;
  }
  TakePoints(points);
  state_.title = exercise.title;
  state_.task = exercise.task;
  state_.measured = exercise.measured;
  state_.preset = exercise.preset;
  state_.period = exercise.period;
  state_.frequency_range = exercise.frequency_range;
  state_.f_max = FrequencyRangeOf(exercise.frequency_range);
  state_.f_min = (-state_.f_max) * 0.2L;
  state_.linear_scale = exercise.linear_scale;
  state_.white_background = exercise.white_background;
  state_.color_mode = exercise.color_mode;
  state_.table_button_shown = exercise.period != kNoPeriod;
  state_.table_shown = exercise.table && state_.table_button_shown;
  state_.file = std::move(file);
  Draw();
  Notify(kPointsChanged | kChoicesChanged | kSchemeChanged | kTableChanged | kPlotsChanged |
         kFileChanged | kTextsChanged);
  return verdict;
}

OpenVerdict Session::OpenPoints(const std::vector<WrittenPoint>& written, FileOrigin file,
                                MeasuredScale measured) {
  SupportPoints points;
  OpenVerdict verdict = CheckWrittenPoints(written, points);
  if (!verdict.ok()) return verdict;
  TakePoints(points);
  // Measured points are a pulse of their own: no task comes with them.
  state_.title.clear();
  state_.task.clear();
  state_.file = std::move(file);
  state_.measured = std::move(measured);
  Draw();
  Notify(kPointsChanged | kChoicesChanged | kPlotsChanged | kFileChanged | kTextsChanged);
  return verdict;
}

ConsistencyVerdict Session::Compute() {
  const ConsistencyVerdict verdict = CheckSupportPoints(state_.points);
  if (!verdict.ok()) return verdict;
  Draw();
  Notify(kPointsChanged | kPlotsChanged);
  return verdict;
}

void Session::ChoosePeriod(int choice) {
  assert(choice >= 0 && choice < kPeriodChoiceCount);
  state_.table_button_shown = true;
  state_.period = choice;
  Draw();
  Notify(kPointsChanged | kChoicesChanged | kTableChanged | kPlotsChanged);
}

void Session::ChooseFrequencyRange(int range) {
  state_.frequency_range = range;
  if (range >= 0 && range < kFrequencyRangeCount) state_.f_max = FrequencyRangeOf(range);
  state_.f_min = (-state_.f_max) * 0.2L;
  Draw();
  Notify(kPointsChanged | kChoicesChanged | kPlotsChanged);
}

void Session::ChooseScale(int item) {
  if (item == 0) state_.linear_scale = true;
  if (item == 1) state_.linear_scale = false;
  Draw();
  Notify(kPointsChanged | kChoicesChanged | kPlotsChanged);
}

void Session::ToggleBackground() {
  state_.white_background = !state_.white_background;
  Draw();
  Notify(kPointsChanged | kSchemeChanged | kPlotsChanged);
}

void Session::ToggleColorMode() {
  // The monochrome state exists on the white background only.
  if (!state_.white_background) return;
  state_.color_mode = !state_.color_mode;
  Draw();
  Notify(kPointsChanged | kSchemeChanged | kPlotsChanged);
}

void Session::ChooseColors(bool white_background, bool color_mode) {
  state_.white_background = white_background;
  state_.color_mode = color_mode;
  Draw();
  Notify(kPointsChanged | kSchemeChanged | kPlotsChanged);
}

void Session::ToggleTable() {
  if (!state_.table_button_shown) return;
  state_.table_shown = !state_.table_shown;
  // The grid covered the upper plots; they are drawn again when it goes.
  if (state_.table_shown) {
    Notify(kTableChanged);
    return;
  }
  Draw();
  Notify(kPointsChanged | kTableChanged | kPlotsChanged);
}

}  // namespace spektralyse
