#include "atomic_file.h"

#include <QSaveFile>

namespace spektralyse {
namespace {

QString Failure(const QString& path, const char* what, const QString& reason) {
  return QStringLiteral("Die Datei \"%1\" %2 (%3).").arg(path, QString::fromUtf8(what), reason);
}

}  // namespace

QString WriteFileAtomically(const QString& path, const ContentWriter& write) {
  QSaveFile file(path);
  // Never the fallback of writing the named file in place (meant for
  // folders that allow no new files): a failure would leave it half written.
  file.setDirectWriteFallback(false);
  if (!file.open(QIODevice::WriteOnly)) {
    return Failure(path, "kann nicht erstellt werden", file.errorString());
  }
  // Leaving without commit() removes the temporary file.
  if (!write(file) || !file.commit()) {
    return Failure(path, "konnte nicht geschrieben werden", file.errorString());
  }
  return {};
}

QString WriteFileAtomically(const QString& path, const QByteArray& content) {
  return WriteFileAtomically(
      path, [&content](QIODevice& device) { return device.write(content) == content.size(); });
}

}  // namespace spektralyse
