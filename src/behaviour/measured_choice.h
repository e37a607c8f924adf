#pragma once

// Choosing what of a measured file opens: of several signal columns one,
// and of a long or periodic record all of it, one period or a time range.
// The window and the page ask (a choice, then the range typed); the
// renderer takes the same choice from its command line.
//
// The times typed are in the file's own time unit: the time column's
// ("(ms)" in its name: milliseconds), or seconds where the time comes from
// the header; a unit may be written after a number ("2us", "0.5 ms").

#include <cstddef>
#include <string>

#include "dialogs.h"
#include "opened_file.h"

namespace spektralyse {

// A record this long is offered in parts, as is every periodic one of more
// samples than support points.
inline constexpr std::size_t kLongRecord = 10000;

// Asks which column (where there are several) and which part (where the
// record is long or periodic) and takes them into the file; false where
// the user cancelled, or the part typed is none (its message shown).
bool AskMeasuredChoice(FileForOpening& file, MessageDialogs& dialogs);

// The renderer's choice: the column by its number (from 1) or its name
// (empty: the first), the part from ... to (in the file's time unit, empty
// where not given) or one period. The German message where the file has no
// such column or part, else an empty one.
struct MeasuredOptions {
  std::string column;
  std::string from;
  std::string to;
  bool period = false;
};
std::string ApplyMeasuredOptions(FileForOpening& file, const MeasuredOptions& options);

}  // namespace spektralyse
