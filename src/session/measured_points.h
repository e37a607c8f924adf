#pragma once

// Measured points: a plain two-column text of t, u pairs as spreadsheets,
// Octave or a scope export write it. The columns are apart by a semicolon,
// blanks or tabs, or a comma; with a semicolon or blanks between them a
// comma is the decimal mark (a comma between them needs the point). A first
// line that is no pair of numbers is a header; lines starting with # or %
// are comments; empty lines are skipped.
//
// The pairs are kept as written: the session reads them as typed entries.

#include <string>
#include <string_view>
#include <vector>

#include "exercise.h"

namespace spektralyse {

enum class MeasuredProblem {
  kNone,
  kNotText,   // a NUL byte in the file
  kNoPoints,  // no line with a pair of numbers
  kBadLine,   // a line after the first that is no pair of numbers
};

struct MeasuredPoints {
  MeasuredProblem problem = MeasuredProblem::kNone;
  int line = 0;      // kBadLine: its number, from 1
  std::string text;  // kBadLine: the line as written
  std::vector<WrittenPoint> points;
  bool ok() const { return problem == MeasuredProblem::kNone; }
};

MeasuredPoints ParseMeasuredPoints(std::string_view text);

}  // namespace spektralyse
