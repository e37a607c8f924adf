#pragma once

// A measured record as read from its file (measured_reader.h): its signal
// columns, each thinned to candidate vertices that keep every edge and
// corner (sample_thinning.h), in seconds and the SI unit of its values,
// and where the file's form or order does not allow it, the line and the
// reason.

#include <cstddef>
#include <string>
#include <vector>

#include "table_layout.h"
#include "thinned_curve.h"
#include "unit_words.h"

namespace spektralyse {

enum class MeasuredProblem {
  kNone,
  kNotText,       // a NUL byte in the file
  kNoNumbers,     // no line holds a number
  kNoTimeBase,    // the time is neither a column nor given by the header
  kMissingCell,   // a data line with fewer cells than the data's columns
  kNotANumber,    // a data line whose cell holds no number
  kTooLarge,      // a data line whose cell holds a number beyond any the program holds
  kTimeGoesBack,  // a time less than the one before
  kTimeTooLarge,  // a sample's time beyond any number (the header's interval times its number)
  kOneSample,     // a single sample: no pulse
  kLongLine,      // a line longer than any table writes (kLongestLine)
};

// No table of numbers writes a line this long; a longer one is refused
// rather than kept whole.
inline constexpr std::size_t kLongestLine = 1024 * 1024;

// The values of a record's first samples as the file writes them, scaled
// to s and V exactly (their decimal point moved), so that a short table
// opens exactly as its numbers would be typed.
struct WrittenSample {
  std::string t;  // empty where the time is computed (from the header)
  std::vector<std::string> values;
  int line = 0;
};

struct MeasuredColumn {
  std::string name;  // as the file names it; empty where it names none
  Unit unit;         // of the numbers as written
  ThinnedCurve curve;
};

struct MeasuredRecord {
  MeasuredProblem problem = MeasuredProblem::kNone;
  int line = 0;        // kMissingCell, kNotANumber, kTimeGoesBack: the line, from 1
  int other_line = 0;  // kTimeGoesBack: the line of the time before
  int cells = 0;       // kMissingCell: the cells found; kNotANumber, kTooLarge: the cell, from 1
  std::string text;    // kNotANumber, kTooLarge: the cell as written

  TableLayout layout;
  std::size_t samples = 0;
  std::vector<MeasuredColumn> columns;
  // The first samples, while there are few enough to open them all.
  std::vector<WrittenSample> written;

  bool ok() const { return problem == MeasuredProblem::kNone; }
};

// The file's own time unit, in which a user names its times: the time
// column's, or the second where the time comes from the header.
struct FileTimeUnit {
  std::string symbol = "s";
  int power = 0;  // of ten, against the second

  // Seconds in this unit.
  double Of(double seconds) const;
};
FileTimeUnit TimeUnitOfFile(const MeasuredRecord& record);

}  // namespace spektralyse
