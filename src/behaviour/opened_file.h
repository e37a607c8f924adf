#pragma once

// A file opened into the session, from its bytes already read: the desktop
// reads the file itself (with the size limit and the system's reasons), the
// web page gets the bytes of the file the user picked. Whether it is an
// exercise (named .spk, or any text with a "format =" line) or measured
// points (any other text), whether its form and the session's rules allow
// it, and the German message when they do not.
//
// The web page, for example:
//   file.size > kLargestFile ? UnreadableFile(file.name, ReadProblem::kTooLarge, file.size)
//                            : FileFromText(file.name, await file.text())

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "exercise.h"
#include "exercise_file_texts.h"
#include "measured_changes.h"
#include "session.h"

namespace spektralyse {

// No exercise or table of measured points comes near this size.
inline constexpr std::int64_t kLargestFile = 1024 * 1024;

// The name of the file at path, as the messages quote it: what follows the
// last '/' (a name without a folder, the browser's, stays as it is).
std::string FileNameOf(std::string_view path);

// A file read for opening, the session not yet touched: refused, an
// exercise, or measured points with the changes they need to be a pulse of
// the session (see measured_changes.h), which the view asks about and
// applies only when told to.
struct FileForOpening {
  std::string path;     // as the session keeps it; the browser's is the name
  std::string refused;  // why it cannot be opened, German; empty: it can
  bool exercise = false;
  Exercise read_exercise;
  std::shared_ptr<const std::string> text;  // the exercise's, to save it in its own layout
  MeasuredChanges changes;                  // measured points, changed or as written
  bool NeedsChanges() const { return refused.empty() && !exercise && changes.Any(); }
};

// A file that could not be read (missing, a folder, no permission, larger
// than kLargestFile with its size, failed), refused with its message.
FileForOpening UnreadableFile(std::string path, ReadProblem problem, std::int64_t size = 0);
// The whole content of the file at path (at most kLargestFile bytes),
// judged: a byte-order mark before it is dropped, it is parsed as what
// its name or content says, and refused with its message where its form
// is not one the program reads.
FileForOpening FileFromText(std::string path, std::string_view bytes);

// Opens what was read into the session, measured points with their
// changes; or changes nothing and returns why (German, '\r' as line
// break). Empty when opened.
std::string OpenIntoSession(Session& session, const FileForOpening& file);

}  // namespace spektralyse
