#pragma once

// The exercise file: UTF-8 TOML text (extension .spk, MIME type
// application/x-spektralyse) that a teacher can write and read in an
// editor. Comments (#) are allowed and ignored. For example:
//
//   format = 1
//   title = "Rechteck"                 # optional
//   task = "Verdoppeln Sie die Breite." # optional, shown once on opening
//   [signal]
//   preset = 2                         # optional: the preset shown as chosen, 1 ... 16
//   points = [[-0.5, 0], [-0.5, 1], [0.5, 1], [0.5, 0]]   # [t in s, u in V]
//   [view]
//   period = 2                         # optional: T in s (2 ... 10 as the list offers)
//   fmax = 5                           # Hz: 0.25, 0.5, 1, 2 or 5
//   scale = "lin"                      # "lin" or "db"
//   scheme = "white"                   # "white", "mono" or "black"
//   table = false                      # the coefficient table open (needs a period)
//   [measured]                         # optional: made from a measurement, in its units
//   file = "puls.csv"                  # the measurement's file and column
//   column = "CH1"
//   unit = "V"                         # "V" or "A": the column's unit
//   time_scale_s = 5e-06               # the file's value = offset + scale x the program's
//   time_offset_s = 0
//   voltage_scale_v = 2
//   voltage_offset_v = 0.1
//
// Reading checks the file's form; the values' own rules (ranges, count, the
// points as a whole) are the session's, which opens the exercise.

#include <string>
#include <string_view>
#include <vector>

#include "exercise.h"
#include "toml_error.h"

namespace spektralyse {

inline constexpr int kExerciseFormat = 1;

enum class FileProblem {
  kNone,
  kNotText,        // a NUL byte or a broken UTF-8 sequence
  kSyntax,         // not TOML; syntax: what was wrong
  kNoFormat,       // the format version is missing
  kUnknownFormat,  // detail: the version found
  kUnknownKeys,    // keys: each key's parts
  kWrongType,      // the field holds another kind of value than expected
  kNotAPoint,      // an entry of points is not a pair of two numbers
  kBadChoice,      // detail: the value, which is none of the field's choices
  kNoSignal,       // neither points nor a preset
  kTableWithoutPeriod,
  kNotPositive,  // a scale of the measurement not above 0 (or an offset no number); detail: it
};

// What a field should have held, for the message of kWrongType.
enum class ValueKind { kNumber, kInteger, kText, kTruth, kSection, kList };

struct FileVerdict {
  FileProblem problem = FileProblem::kNone;
  int line = 0;  // 0 where the problem has no line
  int column = 0;
  std::string field;  // "view.period", "signal.points", ...
  std::string detail;
  std::vector<std::vector<std::string>> keys;
  ValueKind expected = ValueKind::kNumber;
  SyntaxError syntax;
  bool ok() const { return problem == FileProblem::kNone; }
};

struct ReadExercise {
  FileVerdict verdict;
  Exercise exercise;
};

ReadExercise ParseExerciseText(std::string_view text);

// Whether a text is meant as an exercise, whatever its file's name: it has
// a line that sets "format".
bool LooksLikeExercise(std::string_view text);

// The file of an exercise, in the layout above with a comment on each
// field; it reads back to the same exercise.
std::string ExerciseText(const Exercise& exercise);

}  // namespace spektralyse
