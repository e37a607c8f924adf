#include "opened_file.h"

#include <algorithm>
#include <cctype>

#include "curve_section.h"
#include "exercise_file.h"
#include "period_detection.h"
#include "support_points.h"

namespace spektralyse {
namespace {

// An exercise names itself in its first lines ("format = 1"): this much of
// a file decides.
constexpr std::size_t kDecidingBytes = 64 * 1024;

// Named *.spk, in any case.
bool NamedAsExercise(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return false;
  const std::string_view suffix = name.substr(dot + 1);
  constexpr std::string_view kSuffix = "spk";
  if (suffix.size() != kSuffix.size()) return false;
  for (std::size_t k = 0; k < suffix.size(); ++k) {
    if (std::tolower(static_cast<unsigned char>(suffix[k])) != kSuffix[k]) return false;
  }
  return true;
}

// The text without a leading byte-order mark, which editors on some
// systems put before UTF-8 text; it would shift every column quoted.
std::string_view WithoutByteOrderMark(std::string_view text) {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  return text.starts_with(kMark) ? text.substr(kMark.size()) : text;
}

FileForOpening ExerciseFromText(std::string path, std::string_view bytes) {
  FileForOpening file;
  file.path = std::move(path);
  file.exercise = true;
  const std::string_view text = WithoutByteOrderMark(bytes);
  ReadExercise read = ParseExerciseText(text);
  if (!read.verdict.ok()) file.refused = ExerciseFileMessage(FileNameOf(file.path), read.verdict);
  file.read_exercise = std::move(read.exercise);
  file.text = std::make_shared<const std::string>(text);
  return file;
}

// The samples of the chosen column and part, as they open.
MeasuredSeries SeriesOf(const MeasuredRecord& record, std::size_t column,
                        const RecordSection& section, const std::optional<DetectedPeriod>& period) {
  MeasuredSeries series;
  const ThinnedCurve& curve = record.columns[column].curve;
  if (section.kind == RecordSection::Kind::kWhole) {
    series.curve = curve;
    series.samples = record.samples;
    // Few samples with their times written: opened exactly as written.
    if (record.layout.time_source == TimeSource::kColumn) {
      for (const WrittenSample& sample : record.written) {
        series.written.push_back({sample.t, sample.values[column], sample.line});
      }
    }
    return series;
  }
  const bool whole_period = section.kind == RecordSection::Kind::kPeriod;
  series.curve = CurveSection(curve, whole_period ? period->from : section.from,
                              whole_period ? period->to : section.to);
  // The samples inside: those between the first and the last sample kept.
  std::size_t first = kInterpolated;
  std::size_t last = 0;
  for (const std::size_t sample : series.curve.sample) {
    if (sample == kInterpolated) continue;
    first = std::min(first, sample);
    last = std::max(last, sample);
  }
  series.samples = first == kInterpolated ? series.curve.size() : last - first + 1;
  return series;
}

}  // namespace

std::string FileNameOf(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

FileForOpening UnreadableFile(std::string path, ReadProblem problem, std::int64_t size) {
  FileForOpening file;
  const std::int64_t limit = NamedAsExercise(FileNameOf(path)) ? kLargestExercise : kLargestFile;
  file.refused = FileUnreadableMessage(FileNameOf(path), problem, size, limit);
  file.path = std::move(path);
  return file;
}

FileReading::FileReading(std::string path) : path_(std::move(path)) {
  if (NamedAsExercise(FileNameOf(path_))) exercise_ = true;
}

void FileReading::Decide() {
  exercise_ = LooksLikeExercise(WithoutByteOrderMark(start_));
  if (*exercise_) return;
  measured_.Feed(start_);
  start_.clear();
  start_.shrink_to_fit();
}

void FileReading::Feed(std::string_view bytes) {
  size_ += static_cast<std::int64_t>(bytes.size());
  // Past the limit nothing more is kept: the file is refused at the end.
  if (size_ > kLargestFile || (exercise_ == true && size_ > kLargestExercise)) return;
  if (exercise_ == false) {
    measured_.Feed(bytes);
    return;
  }
  start_.append(bytes);
  if (!exercise_ && start_.size() >= kDecidingBytes) Decide();
}

FileForOpening FileReading::Finish() {
  if (!exercise_) Decide();
  const std::int64_t limit = *exercise_ ? kLargestExercise : kLargestFile;
  if (size_ > limit) {
    FileForOpening file;
    file.refused = FileUnreadableMessage(FileNameOf(path_), ReadProblem::kTooLarge, size_, limit);
    file.path = std::move(path_);
    return file;
  }
  if (*exercise_) return ExerciseFromText(std::move(path_), start_);
  FileForOpening file;
  file.path = std::move(path_);
  auto record = std::make_shared<MeasuredRecord>(measured_.Finish());
  if (!record->ok()) {
    file.refused = MeasuredFileMessage(FileNameOf(file.path), *record);
    return file;
  }
  file.record = std::move(record);
  ChooseMeasured(file, 0, {});
  return file;
}

FileForOpening FileFromText(std::string path, std::string_view bytes) {
  FileReading reading(std::move(path));
  reading.Feed(bytes);
  return reading.Finish();
}

bool ChooseMeasured(FileForOpening& file, std::size_t column, RecordSection section) {
  const MeasuredRecord& record = *file.record;
  if (column >= record.columns.size()) return false;
  std::optional<DetectedPeriod> period;
  if (section.kind == RecordSection::Kind::kPeriod) {
    period = DetectPeriod(record.columns[column].curve);
    if (!period) return false;
  }
  const MeasuredSeries series = SeriesOf(record, column, section, period);
  if (series.curve.size() < 2) return false;
  file.column = column;
  file.section = section;
  file.changes = ProposeMeasuredChanges(series);
  return true;
}

std::string OpenIntoSession(Session& session, const FileForOpening& file) {
  if (!file.refused.empty()) return file.refused;
  const std::string name = FileNameOf(file.path);
  if (file.exercise) {
    const OpenVerdict verdict =
        session.OpenExercise(file.read_exercise, {file.path, true, file.text});
    return verdict.ok() ? std::string() : ExerciseRulesMessage(name, verdict, file.read_exercise);
  }
  const MeasuredColumn& column = file.record->columns[file.column];
  MeasuredScale scale = file.changes.Scale();
  if (column.unit.kind == UnitKind::kCurrent) scale.unit.assign(1, 'A');
  scale.file = name;
  scale.column = column.name;
  const OpenVerdict verdict =
      session.OpenPoints(file.changes.points, {file.path, false, {}}, std::move(scale));
  return verdict.ok() ? std::string() : MeasuredRulesMessage(name, verdict, file.changes.points);
}

}  // namespace spektralyse
