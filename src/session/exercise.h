#pragma once

// An exercise: a pulse and its view as a teacher hands it on, with an
// optional title and a task for the student. The numbers of the points are
// kept as the file spells them, so that the session reads them exactly as
// it reads typed entries (0.1 in a file is the same long double as 0.1
// typed into an edit).

#include <string>
#include <vector>

#include "measured_scale.h"
#include "session_state.h"
#include "view_choices.h"

namespace spektralyse {

// One support point as written: its time and voltage, and the line it
// stands on in its file (0 where it has none).
struct WrittenPoint {
  std::string t;
  std::string u;
  int line = 0;
};

// The view an exercise keeps beside its pulse, as its file holds it.
struct ExerciseView {
  int period = kNoPeriod;
  int frequency_range = kDefaultFrequencyRange;
  bool linear_scale = true;
  bool white_background = true;
  bool color_mode = true;
  bool table = false;
  bool operator==(const ExerciseView&) const = default;
};

// The pulse, the texts and the view (ExerciseView's fields).
struct Exercise : ExerciseView {
  std::string title;  // empty: none
  std::string task;   // empty: none
  int preset = kNoPreset;
  int preset_line = 0;  // the line of the preset in its file (0: none)
  std::vector<WrittenPoint> points;
  // The real units of a measurement the pulse was made from.
  MeasuredScale measured;
};

// The view of a state, as a file can hold it: a state whose frequency list
// shows nothing chosen keeps its f_max, which is one of the list's values;
// the table counts as open only with a period.
ExerciseView ExerciseViewOf(const SessionState& state);

// The exercise of a state: its title and task, its points (written as the
// shortest text that reads back to the same values) and its view.
Exercise ExerciseOf(const SessionState& state);

// The points 1 ... count as written by the program, without lines.
std::vector<WrittenPoint> WrittenPointsOf(const SupportPoints& points);

// The shortest decimal text that reads back to exactly this value, also as
// a number of a TOML file (a whole number beyond 64 bits ends in ".0").
std::string ExactText(long double value);

}  // namespace spektralyse
