#pragma once

// Saving an exercise into the text it was opened from. A teacher's file
// keeps its comments, its key order and every line whose value did not
// change: only the changed values are rewritten, a value left out now loses
// its line, a new one gets a line at the end of its section.

#include <optional>
#include <string>
#include <string_view>

#include "exercise.h"
#include "session_state.h"

namespace spektralyse {

// The original text changed to hold the exercise, or nullopt where its
// layout allows no such edit (inline tables, dotted keys, several keys on
// one line, a text that is no exercise): the whole file is written then.
std::optional<std::string> UpdatedExerciseText(std::string_view original, const Exercise& exercise);

// The text to save for a state: the file it came from, updated, when that
// is an exercise; otherwise the whole file in the program's own layout.
std::string ExerciseFileText(const SessionState& state);

}  // namespace spektralyse
