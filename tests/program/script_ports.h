#pragma once

// The ports a script of commands drives the program through, without a
// face: every dialog, hint and announcement is written to the script's
// output as a line of JSON, and answered as the script says (or as the
// page's script runner answers by default: yes, ok, discard). Files are
// not written: saving writes the name and the text's length.

#include <deque>
#include <functional>
#include <ostream>
#include <string>

#include "dialogs.h"
#include "drawing_behaviour.h"
#include "file_behaviour.h"
#include "form_behaviour.h"

namespace spektralyse {

class ScriptPorts final : public MessageDialogs,
                          public FormFocus,
                          public DrawingView,
                          public ExerciseFiles {
 public:
  explicit ScriptPorts(std::ostream& out) : out_(out) {}

  // The answers to the next dialogs, by name ("yes", "no", "discard", ...).
  void Answer(std::string answer) { answers_.push_back(std::move(answer)); }
  // Where no answer is queued: the source's answer, given the default one
  // ("yes", "discard", "ok", "1" for a choice, the suggested text).
  using AnswerSource = std::function<std::string(const std::string& otherwise)>;
  void SetAnswerSource(AnswerSource source) { source_ = std::move(source); }

  DialogAnswer Show(DialogType type, const std::string& text, DialogButtons buttons) override;
  DialogAnswer ShowAt(int x, int y, DialogType type, const std::string& text,
                      DialogButtons buttons) override;
  void ShowTask(const ExerciseTexts& texts) override;
  std::optional<ExerciseTexts> EditTask(const ExerciseTexts& texts) override;
  std::optional<int> Choose(const std::string& question,
                            const std::vector<std::string>& choices) override;
  std::optional<std::string> AskText(const std::string& question,
                                     const std::string& suggested) override;

  void FocusAndSelect(ControlId) override {}
  std::optional<EditWithFocus> FocusedEdit() const override { return std::nullopt; }

  bool TakeFocus() override { return true; }
  void ReturnFocus() override {}
  void ShowHint(const std::string& hint, std::optional<CanvasPoint> at) override;
  void Announce(const std::string& text) override;
  void SelectionChanged() override {}

  std::string ChooseSaveName(const std::string& suggested) override;
  std::string Write(const std::string& path, const std::string& text) override;

 private:
  std::string NextAnswer(const std::string& otherwise);

  std::ostream& out_;
  std::deque<std::string> answers_;
  AnswerSource source_;
};

}  // namespace spektralyse
