#pragma once

// Files written completely or not at all. The content goes into a temporary
// file beside the named one, which takes the name only once everything is
// written and flushed; on any failure the temporary file is removed, and a
// file that already had the name stays as it was. Nothing else in the folder
// is touched.

#include <QByteArray>
#include <QString>
#include <functional>
#include <string>

class QIODevice;

namespace spektralyse {

// Writes the content into the open device; false when it could not.
using ContentWriter = std::function<bool(QIODevice& device)>;

// The German message of a failure, or an empty string once the file stands
// complete under its name.
std::string WriteFileAtomically(const QString& path, const ContentWriter& write);
std::string WriteFileAtomically(const QString& path, const QByteArray& content);
// The same for a UTF-8 path and content, as the views' behaviour hands
// them over (saved_exercise.h).
std::string WriteTextAtomically(const std::string& path, const std::string& content);

}  // namespace spektralyse
