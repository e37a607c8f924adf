#include "bitmap_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace spektralyse {

std::string BitmapFileName(int number) {
  char digits[8];
  std::snprintf(digits, sizeof digits, "%02d", number);
  return std::string("SPEKTRALYSE") + digits + ".BMP";
}

std::optional<int> FirstFreeBitmapNumber(const QString& folder) {
  const QDir dir(folder);
  for (int n = 1; n <= kBitmapNumbers; ++n) {
    if (!QFileInfo::exists(dir.filePath(QString::fromStdString(BitmapFileName(n))))) return n;
  }
  return std::nullopt;
}

SaveResult SaveBitmapExclusively(const QImage& image, const QString& folder,
                                 const std::string& file_name) {
  QFile file(QDir(folder).filePath(QString::fromStdString(file_name)));
  // NewOnly is O_CREAT | O_EXCL: a name taken since the search, or a link,
  // makes the creation fail instead of replacing anything.
  if (image.isNull()) return SaveResult::kNotWritten;
  if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return SaveResult::kNotCreated;
  const bool written = image.save(&file, "BMP") && file.flush();
  file.close();
  if (!written || file.error() != QFileDevice::NoError) {
    file.remove();
    return SaveResult::kNotWritten;
  }
  return SaveResult::kSaved;
}

}  // namespace spektralyse
