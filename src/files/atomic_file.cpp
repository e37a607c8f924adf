#include "atomic_file.h"

#include <QSaveFile>

#include "render_texts.h"

namespace spektralyse {

std::string WriteFileAtomically(const QString& path, const ContentWriter& write) {
  QSaveFile file(path);
  // Never the fallback of writing the named file in place (meant for
  // folders that allow no new files): a failure would leave it half written.
  file.setDirectWriteFallback(false);
  if (!file.open(QIODevice::WriteOnly)) {
    return FileNotCreatedMessage(path.toStdString(), file.errorString().toStdString());
  }
  // Leaving without commit() removes the temporary file.
  if (!write(file) || !file.commit()) {
    return FileNotWrittenMessage(path.toStdString(), file.errorString().toStdString());
  }
  return {};
}

std::string WriteFileAtomically(const QString& path, const QByteArray& content) {
  return WriteFileAtomically(
      path, [&content](QIODevice& device) { return device.write(content) == content.size(); });
}

}  // namespace spektralyse
