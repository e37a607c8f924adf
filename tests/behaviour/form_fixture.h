#pragma once

// The form's behaviour on a fresh session, with dialogs answered from a
// script, the focus recorded and the history.

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "edit_history.h"
#include "form_behaviour.h"
#include "scripted_choices.h"

namespace spektralyse {

class ScriptedDialogs final : public MessageDialogs, public ScriptedChoices {
 public:
  DialogAnswer Show(DialogType, const std::string& text, DialogButtons buttons) override {
    shown.push_back(text);
    if (answers.empty())
      return buttons == DialogButtons::kOk ? DialogAnswer::kOk : DialogAnswer::kClosed;
    const DialogAnswer answer = answers.front();
    answers.pop_front();
    return answer;
  }
  DialogAnswer ShowAt(int x, int y, DialogType type, const std::string& text,
                      DialogButtons buttons) override {
    positions.push_back({x, y});
    return Show(type, text, buttons);
  }
  void ShowTask(const ExerciseTexts& texts) override { tasks_shown.push_back(texts); }
  std::optional<ExerciseTexts> EditTask(const ExerciseTexts&) override { return task_edited; }
  std::optional<int> Choose(const std::string& question,
                            const std::vector<std::string>& offered) override {
    shown.push_back(question);
    return NextChoice(offered);
  }
  std::optional<std::string> AskText(const std::string& question,
                                     const std::string& suggested) override {
    shown.push_back(question);
    return NextText(suggested);
  }

  std::deque<DialogAnswer> answers;
  std::vector<std::string> shown;
  std::vector<std::pair<int, int>> positions;
  std::vector<ExerciseTexts> tasks_shown;
  std::optional<ExerciseTexts> task_edited;  // the edit's answer; nullopt: cancelled
};

class RecordingFocus final : public FormFocus {
 public:
  void FocusAndSelect(ControlId control) override { focused.push_back(control); }
  std::optional<EditWithFocus> FocusedEdit() const override { return typing; }
  std::vector<ControlId> focused;
  std::optional<EditWithFocus> typing;  // the edit with the focus and its text
};

class FormTest : public ::testing::Test {
 protected:
  Session session_;
  ScriptedDialogs dialogs_;
  RecordingFocus focus_;
  EditHistory history_{session_};
  FormBehaviour form_{session_, dialogs_, focus_, history_};
};

}  // namespace spektralyse
