#include "file_behaviour.h"

#include "measured_change_texts.h"
#include "measured_choice.h"
#include "step_texts.h"

namespace spektralyse {

bool FileBehaviour::OpenFile(const std::string& path, const Read& read) {
  const std::string name = FileNameOf(path);
  if (!form_.EndEdit() ||
      !form_.SettleUnsavedPoints(ReplaceUnsavedPointsQuestion(name), SaveAsked())) {
    return false;
  }
  // Of measured points, the column and the part to open; those that open
  // only changed: one question names every change before anything changes.
  FileForOpening file = read();
  if (file.Measured() && !AskMeasuredChoice(file, dialogs_)) return false;
  if (file.NeedsChanges() &&
      dialogs_.Show(DialogType::kConfirmation, MeasuredChangesQuestion(name, file.changes),
                    DialogButtons::kYesNo) != DialogAnswer::kYes) {
    return false;
  }
  const std::string refusal =
      history_.Record(OpenStepText, [&] { return OpenIntoSession(session_, file); });
  if (!refusal.empty()) {
    dialogs_.Show(DialogType::kError, refusal, DialogButtons::kOk);
    return false;
  }
  history_.MarkSaved();
  if (!session_.State().task.empty()) ShowTask();
  return true;
}

bool FileBehaviour::OpenFile(const FileForOpening& file) {
  return OpenFile(file.path, [&file] { return file; });
}

void FileBehaviour::ShowTask() {
  if (!form_.EndEdit()) return;
  const SessionState& state = session_.State();
  dialogs_.ShowTask({state.title, state.task});
}

void FileBehaviour::EditTask() {
  if (!form_.EndEdit()) return;
  const SessionState& state = session_.State();
  const std::optional<ExerciseTexts> texts = dialogs_.EditTask({state.title, state.task});
  if (!texts) return;
  history_.Record(TaskStepText,
                  [&] { return session_.SetExerciseTexts(texts->title, texts->task); });
}

bool FileBehaviour::Save() {
  if (!Savable()) return false;
  const FileOrigin& file = session_.State().file;
  if (file.path.empty() || !file.exercise) return SaveAs();
  return SaveTo(file.path);
}

bool FileBehaviour::SaveAs() {
  if (!Savable()) return false;
  const std::string path = files_.ChooseSaveName(SuggestedSaveName(session_.State().file));
  return !path.empty() && SaveTo(path);
}

bool FileBehaviour::Savable() {
  if (!form_.EndEdit()) return false;
  // Refused before a name is asked for, which would be asked in vain.
  const FileOrigin& file = session_.State().file;
  const std::string refusal = UnsavableReason(session_.State(), SuggestedSaveName(file));
  if (refusal.empty()) return true;
  dialogs_.Show(DialogType::kError, refusal, DialogButtons::kOk);
  return false;
}

bool FileBehaviour::SaveTo(const std::string& path) {
  const std::string failure = SaveExercise(
      session_, path,
      [this](const std::string& to, const std::string& text) { return files_.Write(to, text); });
  if (failure.empty()) {
    history_.MarkSaved();
    return true;
  }
  dialogs_.Show(DialogType::kError, failure, DialogButtons::kOk);
  return false;
}

}  // namespace spektralyse
