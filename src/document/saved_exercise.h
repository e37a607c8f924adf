#pragma once

// The session's exercise saved: checked by the rules, its text handed to
// the view to write, and the session marked saved only once the view says
// the file stands complete (the desktop writes it completely or not at
// all; the browser offers it as a download).

#include <functional>
#include <string>

#include "session.h"

namespace spektralyse {

// Writes text as the file at path, completely or not at all; the German
// message of a failure, or an empty string once it stands complete.
using ExerciseWriter = std::function<std::string(const std::string& path, const std::string& text)>;

// Why the state cannot be saved as the file at path (points that break
// the rules, which no file could open again); empty where it can.
std::string UnsavableReason(const SessionState& state, const std::string& path);

// Writes the session's exercise with write and marks the session saved
// under path; the message of a failure, or an empty one. Points that break
// the rules are not saved (nothing is written): no file could open them
// again.
std::string SaveExercise(Session& session, const std::string& path, const ExerciseWriter& write);

// The name "Speichern unter" starts from: the exercise's own file; for
// measured points the same name with .spk in place of their suffix, so
// that they are never saved over the file they came from; empty without
// a file.
std::string SuggestedSaveName(const FileOrigin& file);

}  // namespace spektralyse
