#pragma once

// The page's side of the form's behaviour: its dialogs and its focus,
// handed on to the page's script, which shows the dialog (and blocks, as a
// modal dialog does) or moves the focus.

#include "dialogs.h"
#include "form_behaviour.h"

namespace spektralyse {

class PageDialogs final : public MessageDialogs {
 public:
  DialogAnswer Show(DialogType type, const std::string& text, DialogButtons buttons) override;
  // The page has one place for its dialogs: the position is not used.
  DialogAnswer ShowAt(int x, int y, DialogType type, const std::string& text,
                      DialogButtons buttons) override;
  void ShowTask(const ExerciseTexts& texts) override;
  std::optional<ExerciseTexts> EditTask(const ExerciseTexts& texts) override;
};

class PageFocus final : public FormFocus {
 public:
  void FocusAndSelect(ControlId control) override;
};

}  // namespace spektralyse
