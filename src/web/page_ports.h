#pragma once

// The page's side of the form's behaviour: its dialogs and its focus,
// handed on to the page's script, which shows the dialog (and blocks, as a
// modal dialog does) or moves the focus.

#include "dialogs.h"
#include "drawing_behaviour.h"
#include "file_behaviour.h"
#include "form_behaviour.h"

namespace spektralyse {

class PageDialogs final : public MessageDialogs {
 public:
  DialogAnswer Show(DialogType type, const std::string& text, DialogButtons buttons) override;
  // The page has one place for its dialogs: the position is not used.
  DialogAnswer ShowAt(int x, int y, DialogType type, const std::string& text,
                      DialogButtons buttons) override;
  void ShowTask(const ExerciseTexts& texts) override;
  // The page edits the task in a dialog of its own, which cannot block: it
  // is opened here and answers nothing yet; closed with OK, it hands the
  // edited texts to the program (Program::TaskEdited).
  std::optional<ExerciseTexts> EditTask(const ExerciseTexts& texts) override;
  // The browser's prompt: the choices numbered, the number typed.
  std::optional<int> Choose(const std::string& question,
                            const std::vector<std::string>& choices) override;
  std::optional<std::string> AskText(const std::string& question,
                                     const std::string& suggested) override;
};

class PageFocus final : public FormFocus {
 public:
  void FocusAndSelect(ControlId control) override;
  std::optional<EditWithFocus> FocusedEdit() const override;
};

// The drawing on the page: its focus, hints, announcements and mark.
class PageDrawing final : public DrawingView {
 public:
  bool TakeFocus() override;
  void ReturnFocus() override;
  // A hint without a place stands at the pointer's last place.
  void ShowHint(const std::string& hint, std::optional<CanvasPoint> at) override;
  void Announce(const std::string& text) override;
  void SelectionChanged() override;
  void PointerAt(double x, double y) { pointer_ = {static_cast<int>(x), static_cast<int>(y)}; }

 private:
  CanvasPoint pointer_{};
};

// Saving on the page: the exercise is offered as a download under its
// file's name; "Speichern unter" and a new exercise ask for the name, and
// the browser where to keep the file.
class PageFiles final : public ExerciseFiles {
 public:
  std::string ChooseSaveName(const std::string& suggested) override;
  std::string Write(const std::string& path, const std::string& text) override;
};

}  // namespace spektralyse
