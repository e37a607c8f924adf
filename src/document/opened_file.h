#pragma once

// A file opened into the session, from its bytes: the desktop reads the
// file itself in blocks (with the size limits and the system's reasons),
// the web page hands over slices of the file the user picked. Whether it
// is an exercise (named .spk, or any text with a "format =" line at its
// start) or measured points (any other text), whether its form and the
// session's rules allow it, and the German message when they do not.
//
// An exercise is kept whole, measured points are read as a stream in
// bounded memory (measured_reader.h): a file of a scope's deep memory
// opens as readily as a few lines typed in a spreadsheet. The web page:
//   reading = FileReading(file.name); for each slice: reading.Feed(bytes);
//   file = reading.Finish();

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exercise.h"
#include "exercise_file_texts.h"
#include "measured_changes.h"
#include "measured_reader.h"
#include "session.h"

namespace spektralyse {

// No exercise comes near the first size; measured points are read up to
// the second, a scope's deepest memory written out as text.
inline constexpr std::int64_t kLargestExercise = 1024 * 1024;
inline constexpr std::int64_t kLargestFile = 512 * 1024 * 1024;

// The name of the file at path, as the messages quote it: what follows the
// last '/' (a name without a folder, the browser's, stays as it is).
std::string FileNameOf(std::string_view path);

// The part of a measured record to open: all of it, one period found in
// it, or the times from ... to (in seconds).
struct RecordSection {
  enum class Kind { kWhole, kPeriod, kRange };
  Kind kind = Kind::kWhole;
  double from = 0.0;
  double to = 0.0;
};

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
  // Measured points: the record, the column and part of it chosen (the
  // first column, whole, unless chosen otherwise), and their changes.
  std::shared_ptr<const MeasuredRecord> record;
  std::size_t column = 0;
  RecordSection section;
  MeasuredChanges changes;  // measured points, changed or as written
  bool NeedsChanges() const { return refused.empty() && !exercise && changes.Any(); }
  bool Measured() const { return refused.empty() && !exercise && record != nullptr; }
};

// A file that could not be read (missing, a folder, no permission, larger
// than the program reads with its size, failed), refused with its message.
FileForOpening UnreadableFile(std::string path, ReadProblem problem, std::int64_t size = 0);

// A file read piece by piece, in memory bounded whatever its size: a
// byte-order mark before it is dropped, it is parsed as what its name or
// content says, and refused with its message where its form is not one the
// program reads or it is too large.
class FileReading {
 public:
  explicit FileReading(std::string path);
  void Feed(std::string_view bytes);
  FileForOpening Finish();

 private:
  // Decides between an exercise and measured points from what came first.
  void Decide();

  std::string path_;
  std::string start_;  // the bytes before the decision, and an exercise's
  std::int64_t size_ = 0;
  std::optional<bool> exercise_;
  MeasuredReader measured_;
};

// A file's whole content at once.
FileForOpening FileFromText(std::string path, std::string_view bytes);

// Takes the column and part of the record, and their changes anew; false
// where the part holds fewer than two samples of it (the choice stays as
// it was).
bool ChooseMeasured(FileForOpening& file, std::size_t column, RecordSection section);

// Opens what was read into the session, measured points with their
// changes and real units; or changes nothing and returns why (German, '\r'
// as line break). Empty when opened.
std::string OpenIntoSession(Session& session, const FileForOpening& file);

}  // namespace spektralyse
