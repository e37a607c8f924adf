#pragma once

// Opening and saving files for the session on the desktop: the file read
// with the size limit and the system's reasons for a failure, then judged
// and opened as every view does (opened_file.h); an exercise saved
// completely or not at all (saved_exercise.h, atomic_file.h).

#include <QString>

#include "opened_file.h"
#include "session.h"

namespace spektralyse {

struct OpenedFile {
  bool opened = false;
  QString message;  // why not, German with '\r' as line break
};

// A file read for opening (see FileForOpening), its refusal as a QString.
struct FileToOpen : FileForOpening {
  explicit FileToOpen(FileForOpening file)
      : FileForOpening(std::move(file)), refusal(QString::fromStdString(refused)) {}
  QString refusal;  // why it cannot be opened; empty: it can
};

// The file read in blocks (measured points as a stream, in bounded
// memory), unless it is larger than any the program reads (a file that
// grows while it is read is cut off at the limit and refused), and judged
// for opening; refused with the system's reason where it could not be read.
FileForOpening ReadFileForOpening(const QString& path);
FileToOpen ReadFileToOpen(const QString& path);
// Opens what was read into the session, measured points with their
// changes, or changes nothing and says why.
OpenedFile OpenReadFile(Session& session, const FileToOpen& file);
// Both at once: the changes measured points need are applied unasked.
OpenedFile OpenFile(Session& session, const QString& path);

// Writes the session's exercise to path and marks the session saved; the
// German message of a failure (the file that had the name stays as it was),
// or an empty one. Points that break the rules are not saved: no file could
// open them again.
QString SaveExerciseFile(Session& session, const QString& path);

}  // namespace spektralyse
