#include "exercise_files.h"

#include <QFile>
#include <QFileInfo>

#include "atomic_file.h"
#include "saved_exercise.h"

namespace spektralyse {

FileForOpening ReadFileForOpening(const QString& path) {
  std::string path_text = path.toStdString();
  const QFileInfo info(path);
  if (!info.exists()) return UnreadableFile(std::move(path_text), ReadProblem::kMissing);
  if (info.isDir()) return UnreadableFile(std::move(path_text), ReadProblem::kFolder);
  if (info.size() > kLargestFile) {
    return UnreadableFile(std::move(path_text), ReadProblem::kTooLarge, info.size());
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return UnreadableFile(std::move(path_text),
                          file.error() == QFileDevice::PermissionsError ? ReadProblem::kNoPermission
                                                                        : ReadProblem::kFailed);
  }
  const QByteArray bytes = file.read(kLargestFile + 1);
  if (file.error() != QFileDevice::NoError) {
    return UnreadableFile(std::move(path_text), ReadProblem::kFailed);
  }
  if (bytes.size() > kLargestFile) {
    return UnreadableFile(std::move(path_text), ReadProblem::kTooLarge, bytes.size());
  }
  return FileFromText(std::move(path_text),
                      std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

FileToOpen ReadFileToOpen(const QString& path) { return FileToOpen(ReadFileForOpening(path)); }

OpenedFile OpenReadFile(Session& session, const FileToOpen& file) {
  const std::string refusal = OpenIntoSession(session, file);
  return {refusal.empty(), QString::fromStdString(refusal)};
}

OpenedFile OpenFile(Session& session, const QString& path) {
  return OpenReadFile(session, ReadFileToOpen(path));
}

QString SaveExerciseFile(Session& session, const QString& path) {
  return QString::fromStdString(SaveExercise(session, path.toStdString(), WriteTextAtomically));
}

}  // namespace spektralyse
