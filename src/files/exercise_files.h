#pragma once

// Opening and saving files for the session: an exercise (named .spk, or any
// text with a "format =" line) or measured points (any other text), read
// with a size limit, checked by the file's form and by the session's own
// rules, and answered with a German message when refused; an exercise saved
// completely or not at all.

#include <QString>

#include "session.h"

namespace spektralyse {

// No exercise or table of measured points comes near this size.
inline constexpr qint64 kLargestFile = 1024 * 1024;

struct OpenedFile {
  bool opened = false;
  QString message;  // why not, German with '\r' as line break
};

// Opens the file into the session, or changes nothing and says why.
OpenedFile OpenFile(Session& session, const QString& path);

// Writes the session's exercise to path and marks the session saved; the
// German message of a failure (the file that had the name stays as it was),
// or an empty one. Points that break the rules are not saved: no file could
// open them again.
QString SaveExerciseFile(Session& session, const QString& path);

}  // namespace spektralyse
