#include "file_behaviour.h"

#include "measured_change_texts.h"
#include "measured_choice.h"
#include "step_texts.h"

namespace spektralyse {

bool FileBehaviour::OpenFile(const std::string& path, const Read& read) {
  return SettleBeforeOpening(path) && OpenRead(read());
}

bool FileBehaviour::OpenFile(const FileForOpening& file) {
  return OpenFile(file.path, [&file] { return file; });
}

bool FileBehaviour::SettleBeforeOpening(const std::string& path) {
  return form_.EndEdit() &&
         form_.SettleUnsavedPoints(ReplaceUnsavedPointsQuestion(FileNameOf(path)), SaveAsked());
}

bool FileBehaviour::OpenRead(const FileForOpening& file) {
  const std::string name = FileNameOf(file.path);
  // Of measured points, the column and the part to open; those that open
  // only changed: one question names every change before anything changes.
  FileForOpening chosen = file;
  if (chosen.Measured() && !AskMeasuredChoice(chosen, dialogs_)) return false;
  if (chosen.NeedsChanges() &&
      dialogs_.Show(DialogType::kConfirmation, MeasuredChangesQuestion(name, chosen.changes),
                    DialogButtons::kYesNo) != DialogAnswer::kYes) {
    return false;
  }
  const std::string refusal =
      history_.Record(OpenStepText, [&] { return OpenIntoSession(session_, chosen); });
  if (!refusal.empty()) {
    dialogs_.Show(DialogType::kError, refusal, DialogButtons::kOk);
    return false;
  }
  history_.MarkSaved();
  if (!session_.State().task.empty()) ShowTask();
  return true;
}

void FileBehaviour::ShowTask() {
  if (!form_.EndEdit()) return;
  const SessionState& state = session_.State();
  dialogs_.ShowTask({state.title, state.task});
}

void FileBehaviour::EditTask() {
  if (!form_.EndEdit()) return;
  const SessionState& state = session_.State();
  if (const std::optional<ExerciseTexts> texts = dialogs_.EditTask({state.title, state.task})) {
    TaskEdited(*texts);
  }
}

void FileBehaviour::TaskEdited(const ExerciseTexts& texts) {
  history_.Record(TaskStepText, [&] { return session_.SetExerciseTexts(texts.title, texts.task); });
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
