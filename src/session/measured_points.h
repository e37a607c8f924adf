#pragma once

// Measured points: a plain two-column text of t, u pairs as spreadsheets,
// Octave, Python or a scope export write it.
//
// - Any lines before the first pair are a header; lines starting with # or
//   % are comments, empty lines are skipped. After the first pair every
//   other line must be a pair too.
// - The columns are apart by a semicolon, by blanks or tabs, or by a comma;
//   with a semicolon or blanks between them a comma is the decimal mark (a
//   comma between them needs the point). Cells may be quoted ("-0.5","0");
//   separators at the end of a line are ignored.
// - Units named in the header (comments included) are converted to s and V:
//   s, ms, µs (us), ns and V, mV, in cells such as "t (ms)", "t [ms]",
//   "Zeit/ms", "Zeit in ms", "Time(s)", "CH1 [mV]", or a cell that is only a
//   unit ("Horizontal Units","s"). Time units name the first column,
//   voltage units the second; the header line nearest the data that names
//   one counts.
//
// The pairs are kept as written, converted by moving the decimal point, so
// that the session reads them exactly as typed entries.

#include <string>
#include <string_view>
#include <vector>

#include "exercise.h"

namespace spektralyse {

enum class MeasuredProblem {
  kNone,
  kNotText,   // a NUL byte in the file
  kNoPoints,  // no line with a pair of numbers
  kBadLine,   // a line after the first pair that is no pair of numbers
};

struct MeasuredPoints {
  MeasuredProblem problem = MeasuredProblem::kNone;
  int line = 0;      // kBadLine: its number, from 1
  std::string text;  // kBadLine: the line as written
  // The units the header named, as powers of ten of s and V (ms: -3).
  int time_power = 0;
  int voltage_power = 0;
  std::vector<WrittenPoint> points;  // in s and V
  bool ok() const { return problem == MeasuredProblem::kNone; }
};

MeasuredPoints ParseMeasuredPoints(std::string_view text);

}  // namespace spektralyse
