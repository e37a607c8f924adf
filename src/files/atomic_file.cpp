#include "atomic_file.h"

#include <QSaveFile>
#include <cerrno>

#include "render_texts.h"
#include "system_error_texts.h"

namespace spektralyse {

std::string WriteFileAtomically(const QString& path, const ContentWriter& write) {
  QSaveFile file(path);
  // Never the fallback of writing the named file in place (meant for
  // folders that allow no new files): a failure would leave it half written.
  file.setDirectWriteFallback(false);
  // The system's reason is read right after the call that failed; Qt's own
  // text of it is English.
  errno = 0;
  if (!file.open(QIODevice::WriteOnly)) {
    return FileNotCreatedMessage(path.toStdString(), SystemErrorText(errno));
  }
  // Every step is checked on its own: a full disk lets the buffered write
  // succeed and fails only when the buffer goes out, and commit() does not
  // report a failed flush of its own (the empty temporary file would take
  // the name). Leaving without commit() removes the temporary file.
  const bool written = write(file) && file.flush() && file.error() == QFileDevice::NoError;
  if (!written) {
    const std::string reason = SystemErrorText(errno);
    file.cancelWriting();
    return FileNotWrittenMessage(path.toStdString(), reason);
  }
  errno = 0;
  if (!file.commit()) return FileNotWrittenMessage(path.toStdString(), SystemErrorText(errno));
  return {};
}

std::string WriteFileAtomically(const QString& path, const QByteArray& content) {
  return WriteFileAtomically(
      path, [&content](QIODevice& device) { return device.write(content) == content.size(); });
}

std::string WriteTextAtomically(const std::string& path, const std::string& content) {
  return WriteFileAtomically(QString::fromStdString(path), QByteArray::fromStdString(content));
}

}  // namespace spektralyse
