#pragma once

// Message dialogs for the benchmarks that drive the window: none may appear
// while one is timed, so any dialog ends the run.

#include <cstdlib>

#include "message_dialogs.h"

namespace spektralyse {

class NoDialogs final : public MessageDialogs {
 public:
  DialogAnswer Show(DialogType, const std::string&, DialogButtons) override { std::abort(); }
  DialogAnswer ShowAt(int, int, DialogType, const std::string&, DialogButtons) override {
    std::abort();
  }
  void ShowTask(const ExerciseTexts&) override { std::abort(); }
  std::optional<ExerciseTexts> EditTask(const ExerciseTexts&) override { std::abort(); }
  std::optional<int> Choose(const std::string&, const std::vector<std::string>&) override {
    std::abort();
  }
  std::optional<std::string> AskText(const std::string&, const std::string&) override {
    std::abort();
  }
};

}  // namespace spektralyse
