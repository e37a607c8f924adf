#include "saved_exercise.h"

#include <memory>

#include "exercise_file_texts.h"
#include "exercise_file_update.h"
#include "opened_file.h"

namespace spektralyse {

std::string UnsavableReason(const SessionState& state, const std::string& path) {
  const ConsistencyVerdict rule = CheckSupportPoints(state.points);
  return rule.ok() ? std::string() : UnsavablePointsMessage(FileNameOf(path), rule);
}

std::string SaveExercise(Session& session, const std::string& path, const ExerciseWriter& write) {
  const SessionState& state = session.State();
  if (std::string refusal = UnsavableReason(state, path); !refusal.empty()) return refusal;
  auto text = std::make_shared<const std::string>(ExerciseFileText(state));
  std::string failure = write(path, *text);
  if (failure.empty()) session.MarkSaved({path, true, std::move(text)});
  return failure;
}

std::string SuggestedSaveName(const FileOrigin& file) {
  if (file.path.empty() || file.exercise) return file.path;
  // The folder and the name up to its last '.', as the file had them.
  const std::size_t name_start = file.path.size() - FileNameOf(file.path).size();
  const std::size_t dot = file.path.rfind('.');
  const std::size_t end = dot == std::string::npos || dot < name_start ? file.path.size() : dot;
  return file.path.substr(0, end) + ".spk";
}

}  // namespace spektralyse
