#include "exercise_files.h"

#include <QFile>
#include <QFileInfo>
#include <memory>

#include "atomic_file.h"
#include "exercise_file.h"
#include "exercise_file_update.h"
#include "file_texts.h"
#include "measured_changes.h"
#include "measured_points.h"

namespace spektralyse {
namespace {

struct FileBytes {
  ReadProblem problem = ReadProblem::kNone;
  qint64 size = 0;
  QByteArray bytes;
};

FileBytes Unread(ReadProblem problem, qint64 size = 0) { return {problem, size, {}}; }

// The whole file, unless it is larger than any the program reads: a file
// that grows while it is read is cut off at the limit and refused.
FileBytes ReadLimited(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists()) return Unread(ReadProblem::kMissing);
  if (info.isDir()) return Unread(ReadProblem::kFolder);
  if (info.size() > kLargestFile) return Unread(ReadProblem::kTooLarge, info.size());
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return Unread(file.error() == QFileDevice::PermissionsError ? ReadProblem::kNoPermission
                                                                : ReadProblem::kFailed);
  }
  FileBytes result;
  result.bytes = file.read(kLargestFile + 1);
  if (file.error() != QFileDevice::NoError) return Unread(ReadProblem::kFailed);
  if (result.bytes.size() > kLargestFile) {
    return Unread(ReadProblem::kTooLarge, result.bytes.size());
  }
  return result;
}

OpenedFile Refused(QString message) { return {false, std::move(message)}; }

// The text without a leading byte-order mark, which editors on some
// systems put before UTF-8 text; it would shift every column quoted.
std::string_view WithoutByteOrderMark(std::string_view text) {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  return text.starts_with(kMark) ? text.substr(kMark.size()) : text;
}

bool NamedAsExercise(const QString& path) {
  return QFileInfo(path).suffix().compare(QStringLiteral("spk"), Qt::CaseInsensitive) == 0;
}

}  // namespace

FileToOpen ReadFileToOpen(const QString& path) {
  FileToOpen file;
  file.path = path;
  const QString name = QFileInfo(path).fileName();
  const FileBytes bytes = ReadLimited(path);
  if (bytes.problem != ReadProblem::kNone) {
    file.refusal = FileUnreadableMessage(name, bytes.problem, bytes.size, kLargestFile);
    return file;
  }
  const std::string_view text = WithoutByteOrderMark(
      std::string_view(bytes.bytes.constData(), static_cast<std::size_t>(bytes.bytes.size())));
  // Named .spk or not: the content decides, so that an exercise saved under
  // another name opens as one.
  if (NamedAsExercise(path) || LooksLikeExercise(text)) {
    file.exercise = true;
    ReadExercise read = ParseExerciseText(text);
    if (!read.verdict.ok()) file.refusal = ExerciseFileMessage(name, read.verdict);
    file.read_exercise = std::move(read.exercise);
    file.text = std::make_shared<const std::string>(text);
    return file;
  }
  const MeasuredPoints measured = ParseMeasuredPoints(text);
  if (!measured.ok()) {
    file.refusal = MeasuredFileMessage(name, measured);
    return file;
  }
  file.changes = ProposeMeasuredChanges(measured.points);
  if (!file.changes.ok()) file.refusal = MeasuredOrderMessage(name, file.changes);
  return file;
}

OpenedFile OpenReadFile(Session& session, const FileToOpen& file) {
  if (!file.refusal.isEmpty()) return Refused(file.refusal);
  const QString name = QFileInfo(file.path).fileName();
  if (file.exercise) {
    const OpenVerdict verdict =
        session.OpenExercise(file.read_exercise, {file.path.toStdString(), true, file.text});
    if (!verdict.ok()) return Refused(ExerciseRulesMessage(name, verdict, file.read_exercise));
    return {true, {}};
  }
  const OpenVerdict verdict =
      session.OpenPoints(file.changes.points, {file.path.toStdString(), false, {}});
  if (!verdict.ok()) return Refused(MeasuredRulesMessage(name, verdict, file.changes.points));
  return {true, {}};
}

OpenedFile OpenFile(Session& session, const QString& path) {
  return OpenReadFile(session, ReadFileToOpen(path));
}

QString SaveExerciseFile(Session& session, const QString& path) {
  const SessionState& state = session.State();
  if (const ConsistencyVerdict rule = CheckSupportPoints(state.points); !rule.ok()) {
    return UnsavablePointsMessage(QFileInfo(path).fileName(), rule);
  }
  auto text = std::make_shared<const std::string>(ExerciseFileText(state));
  const std::string failure = WriteFileAtomically(path, QByteArray::fromStdString(*text));
  if (!failure.empty()) return QString::fromStdString(failure);
  session.MarkSaved({path.toStdString(), true, std::move(text)});
  return {};
}

}  // namespace spektralyse
