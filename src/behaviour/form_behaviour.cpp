#include "form_behaviour.h"

#include "form_shown.h"
#include "form_texts.h"
#include "step_texts.h"
#include "verdict_texts.h"

namespace spektralyse {
namespace {

// The theory text's boxes, at the screen positions of the two info buttons.
constexpr int kInfoLeft = 400;
constexpr int kInfoUpperTop = 180;
constexpr int kInfoLowerTop = 540;

}  // namespace

bool FormBehaviour::EditLeft(ControlId edit, const std::string& text) {
  if (exit_check_running_ || history_.Applying()) return true;
  exit_check_running_ = true;
  const EntryVerdict verdict = [&] {
    switch (edit.control) {
      case Control::kTime:
        return history_.Record(EntryStepText,
                               [&] { return session_.SetTimeFromText(edit.point, text); });
      case Control::kVoltage:
        return history_.Record(EntryStepText,
                               [&] { return session_.SetVoltageFromText(edit.point, text); });
      default:
        return history_.Record(CountStepText, [&] { return session_.SetCountFromText(text); });
    }
  }();
  if (!verdict.accepted()) {
    dialogs_.Show(DialogType::kError, EntryText(verdict.problem, verdict.kind, verdict.text),
                  DialogButtons::kOk);
    // The typed text stays as it is, for the user to correct.
    focus_.FocusAndSelect(edit);
  }
  exit_check_running_ = false;
  return verdict.accepted();
}

std::optional<EditWithFocus> FormBehaviour::TypedEdit() const {
  std::optional<EditWithFocus> focused = focus_.FocusedEdit();
  if (!focused || focused->text == ShowForm(session_.State()).Edit(focused->edit).text) {
    return std::nullopt;
  }
  return focused;
}

bool FormBehaviour::EndEdit() {
  const std::optional<EditWithFocus> typed = TypedEdit();
  return !typed || EditLeft(typed->edit, typed->text);
}

bool FormBehaviour::UnsavedWork() const { return history_.Modified() || TypedEdit(); }

void FormBehaviour::Undo() {
  if (EndEdit()) history_.Undo();
}

void FormBehaviour::Redo() {
  if (EndEdit()) history_.Redo();
}

void FormBehaviour::ListChosen(Control list, int index) {
  switch (list) {
    case Control::kPresetList:
      // A preset holds nothing of the user's: the history counts it as
      // unchanged, and an undo back to a file opened is that file again.
      history_.Record(PresetStepText, [&] { session_.LoadPreset(index); });
      break;
    case Control::kPeriodList:
      session_.ChoosePeriod(index);
      break;
    case Control::kFrequencyList:
      session_.ChooseFrequencyRange(index);
      break;
    case Control::kScale:
      session_.ChooseScale(index);
      break;
    default:
      break;
  }
}

bool FormBehaviour::Compute() {
  const ConsistencyVerdict verdict = session_.Compute();
  if (verdict.ok()) return true;
  dialogs_.Show(DialogType::kError, ConsistencyText(verdict), DialogButtons::kOk);
  if (verdict.rule == ConsistencyRule::kFirstVoltage) {
    focus_.FocusAndSelect({Control::kVoltage, 1});
  }
  return false;
}

void FormBehaviour::Reset() {
  if (dialogs_.Show(DialogType::kConfirmation, ResetQuestion(), DialogButtons::kYesNo) !=
      DialogAnswer::kYes) {
    return;
  }
  history_.Record(ResetStepText, [this] { session_.ResetPoints(); });
  focus_.FocusAndSelect({Control::kTime, 1});
}

void FormBehaviour::Invert() { session_.ToggleBackground(); }

void FormBehaviour::Monochrome() { session_.ToggleColorMode(); }

void FormBehaviour::TableButton() {
  // A press on the button may first have left an edit whose new count hid
  // the button and the table; the toggle then does nothing, so the table
  // never comes back without its button.
  session_.ToggleTable();
}

void FormBehaviour::InfoUpper() {
  dialogs_.ShowAt(kInfoLeft, kInfoUpperTop, DialogType::kInformation, TheoryText(),
                  DialogButtons::kOk);
}

void FormBehaviour::InfoLower() {
  dialogs_.ShowAt(kInfoLeft, kInfoLowerTop, DialogType::kInformation, TheoryText(),
                  DialogButtons::kOk);
}

bool FormBehaviour::BitmapWanted() {
  return dialogs_.Show(DialogType::kConfirmation, BitmapQuestion(), DialogButtons::kYesNo) !=
         DialogAnswer::kNo;
}

bool FormBehaviour::Quit(const Save& save) {
  if (!EndEdit()) return false;
  // Unsaved points get the question of saving them in place of the plain one.
  if (history_.Modified()) return CloseAllowed(save);
  return dialogs_.Show(DialogType::kConfirmation, QuitQuestion(), DialogButtons::kYesNo) ==
         DialogAnswer::kYes;
}

bool FormBehaviour::CloseAllowed(const Save& save) {
  return EndEdit() && SettleUnsavedPoints(QuitWithUnsavedPointsQuestion(), save);
}

bool FormBehaviour::SettleUnsavedPoints(const std::string& question, const Save& save) {
  if (!history_.Modified()) return true;
  switch (dialogs_.Show(DialogType::kConfirmation, question, DialogButtons::kSaveDiscardCancel)) {
    case DialogAnswer::kSave:
      return save();
    case DialogAnswer::kDiscard:
      return true;
    default:
      return false;
  }
}

}  // namespace spektralyse
