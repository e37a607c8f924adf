#include "exercise_files.h"

#include <QFile>
#include <QFileInfo>
#include <vector>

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
    return UnreadableFile(std::move(path_text), file.error() == QFileDevice::PermissionsError
                                                    ? ReadProblem::kNoPermission
                                                    : ReadProblem::kFailed);
  }
  // In blocks, so that a scope's deep memory is read in bounded memory; a
  // file that grows while it is read is refused once past the limit.
  constexpr qint64 kBlock = 1024 * 1024;
  FileReading reading(path_text);
  std::vector<char> block(kBlock);
  qint64 total = 0;
  for (;;) {
    const qint64 got = file.read(block.data(), kBlock);
    if (got < 0) return UnreadableFile(std::move(path_text), ReadProblem::kFailed);
    if (got == 0) break;
    total += got;
    reading.Feed(std::string_view(block.data(), static_cast<std::size_t>(got)));
    if (total > kLargestFile) break;
  }
  return reading.Finish();
}

}  // namespace spektralyse
