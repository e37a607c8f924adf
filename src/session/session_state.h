#pragma once

// Everything a run of the program holds: the signal as entered and every
// choice of the view. The session changes it only through its operations;
// the drawing is computed from it.

#include <memory>
#include <optional>
#include <string>

#include "measured_scale.h"
#include "support_points.h"
#include "view_choices.h"

namespace spektralyse {

// The signal and period the coefficient table was last filled for: a table
// left open keeps showing them after the signal or the period changed, until
// a drawing with a period fills it again.
struct TableSource {
  SupportPoints points;
  int period = kNoPeriod;

  bool operator==(const TableSource&) const = default;
};

// The file a state belongs to: the exercise opened or last saved, or the
// measured points opened. "Speichern" writes an exercise back into it, and
// undoing an opening gives the state back the file it had before, so that
// a save never puts one exercise's content into another's file.
struct FileOrigin {
  std::string path;  // empty: none
  bool exercise = false;
  // The exercise's text as it was opened or saved: a later save keeps the
  // teacher's comments and layout and rewrites only what changed.
  std::shared_ptr<const std::string> text;

  bool operator==(const FileOrigin&) const = default;
};

// Undo reverts field by field (Session::Revert): a new field belongs there too.
struct SessionState {
  SupportPoints points;
  // The edits of points 1 ... enabled_points take input (point 1 always).
  // Set from the count at every drawing and by a new count; a reset leaves it.
  int enabled_points = 0;
  int preset = kNoPreset;                        // the preset shown as chosen
  int period = kNoPeriod;                        // the chosen period, 0 ... 8
  int frequency_range = kDefaultFrequencyRange;  // the range shown as chosen, or kNoChoice
  long double f_max = 5.0L;                      // Hz
  long double f_min = -1.0L;                     // Hz, -0.2 f_max
  bool linear_scale = true;
  bool white_background = true;
  bool color_mode = true;
  bool table_button_shown = false;
  bool table_shown = false;
  // Whether the plots are on the canvas: a typed entry, a new count or a
  // reset clears them until the next drawing.
  bool plots_shown = false;
  std::optional<TableSource> table_source;
  // The title and the task of the exercise last opened; empty without one.
  std::string title;
  std::string task;
  FileOrigin file;
  // The real units of a measurement opened (or of an exercise made from
  // one); plain for every other pulse.
  MeasuredScale measured;

  bool operator==(const SessionState&) const = default;
};

}  // namespace spektralyse
