#pragma once

// Opening and saving files for the session: an exercise (named .spk, or any
// text with a "format =" line) or measured points (any other text), read
// with a size limit, checked by the file's form and by the session's own
// rules, and answered with a German message when refused; an exercise saved
// completely or not at all.

#include <QString>
#include <memory>
#include <string>

#include "exercise.h"
#include "measured_changes.h"
#include "session.h"

namespace spektralyse {

// No exercise or table of measured points comes near this size.
inline constexpr qint64 kLargestFile = 1024 * 1024;

struct OpenedFile {
  bool opened = false;
  QString message;  // why not, German with '\r' as line break
};

// A file read for opening, the session not yet touched: refused for its
// form, an exercise, or measured points with the changes they need to be a
// pulse of the session (see measured_changes.h), which the window asks about
// and the renderer applies only when told to.
struct FileToOpen {
  QString path;
  QString refusal;  // why it cannot be opened; empty: it can
  bool exercise = false;
  Exercise read_exercise;
  std::shared_ptr<const std::string> text;  // the exercise's, to save it in its own layout
  MeasuredChanges changes;                  // measured points, changed or as written
  bool NeedsChanges() const { return refusal.isEmpty() && !exercise && changes.Any(); }
};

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
