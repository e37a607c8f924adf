#include "exercise_files.h"

#include <QFile>
#include <QFileInfo>

#include "atomic_file.h"
#include "exercise_file.h"
#include "file_texts.h"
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

}  // namespace

bool IsExerciseFile(const QString& path) {
  return QFileInfo(path).suffix().compare(QStringLiteral("spk"), Qt::CaseInsensitive) == 0;
}

OpenedFile OpenFile(Session& session, const QString& path) {
  const QString name = QFileInfo(path).fileName();
  const FileBytes file = ReadLimited(path);
  if (file.problem != ReadProblem::kNone) {
    return Refused(FileUnreadableMessage(name, file.problem, file.size));
  }
  const std::string_view text(file.bytes.constData(), static_cast<std::size_t>(file.bytes.size()));
  if (IsExerciseFile(path)) {
    const ReadExercise read = ParseExerciseText(text);
    if (!read.verdict.ok()) return Refused(ExerciseFileMessage(name, read.verdict));
    const OpenVerdict verdict = session.OpenExercise(read.exercise);
    if (!verdict.ok()) return Refused(ExerciseRulesMessage(name, verdict, read.exercise));
    return {true, {}};
  }
  const MeasuredPoints measured = ParseMeasuredPoints(text);
  if (!measured.ok()) return Refused(MeasuredFileMessage(name, measured));
  const OpenVerdict verdict = session.OpenPoints(measured.points);
  if (!verdict.ok()) return Refused(MeasuredRulesMessage(name, verdict, measured));
  return {true, {}};
}

QString SaveExerciseFile(Session& session, const QString& path) {
  const std::string text = ExerciseText(ExerciseOf(session.State()));
  const std::string failure = WriteFileAtomically(path, QByteArray::fromStdString(text));
  if (!failure.empty()) return QString::fromStdString(failure);
  session.MarkSaved();
  return {};
}

}  // namespace spektralyse
