#include "opened_file.h"

#include <cctype>

#include "exercise_file.h"
#include "measured_points.h"

namespace spektralyse {
namespace {

// The text without a leading byte-order mark, which editors on some
// systems put before UTF-8 text; it would shift every column quoted.
std::string_view WithoutByteOrderMark(std::string_view text) {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  return text.starts_with(kMark) ? text.substr(kMark.size()) : text;
}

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

}  // namespace

std::string FileNameOf(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

FileForOpening UnreadableFile(std::string path, ReadProblem problem, std::int64_t size) {
  FileForOpening file;
  file.refused = FileUnreadableMessage(FileNameOf(path), problem, size, kLargestFile);
  file.path = std::move(path);
  return file;
}

FileForOpening FileFromText(std::string path, std::string_view bytes) {
  FileForOpening file;
  file.path = std::move(path);
  const std::string name = FileNameOf(file.path);
  const std::string_view text = WithoutByteOrderMark(bytes);
  // Named .spk or not: the content decides, so that an exercise saved under
  // another name opens as one.
  if (NamedAsExercise(name) || LooksLikeExercise(text)) {
    file.exercise = true;
    ReadExercise read = ParseExerciseText(text);
    if (!read.verdict.ok()) file.refused = ExerciseFileMessage(name, read.verdict);
    file.read_exercise = std::move(read.exercise);
    file.text = std::make_shared<const std::string>(text);
    return file;
  }
  const MeasuredPoints measured = ParseMeasuredPoints(text);
  if (!measured.ok()) {
    file.refused = MeasuredFileMessage(name, measured);
    return file;
  }
  file.changes = ProposeMeasuredChanges(measured.points);
  if (!file.changes.ok()) file.refused = MeasuredOrderMessage(name, file.changes);
  return file;
}

std::string OpenIntoSession(Session& session, const FileForOpening& file) {
  if (!file.refused.empty()) return file.refused;
  const std::string name = FileNameOf(file.path);
  if (file.exercise) {
    const OpenVerdict verdict = session.OpenExercise(file.read_exercise, {file.path, true, file.text});
    return verdict.ok() ? std::string() : ExerciseRulesMessage(name, verdict, file.read_exercise);
  }
  const OpenVerdict verdict = session.OpenPoints(file.changes.points, {file.path, false, {}});
  return verdict.ok() ? std::string() : MeasuredRulesMessage(name, verdict, file.changes.points);
}

}  // namespace spektralyse
