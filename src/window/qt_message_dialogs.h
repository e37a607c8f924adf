#pragma once

// The message dialogs as QMessageBox: caption by type, the explicit buttons
// "OK" or "&Ja" and "&Nein", plain text; the task's dialogs of their own
// (task_dialogs.cpp).

#include <QPointer>
#include <QWidget>

#include "message_dialogs.h"

namespace spektralyse {

class QtMessageDialogs final : public MessageDialogs {
 public:
  // parent: the window the dialogs are modal to; without one they block the
  // whole application.
  explicit QtMessageDialogs(QWidget* parent = nullptr) : parent_(parent) {}

  DialogAnswer Show(DialogType type, const std::string& text, DialogButtons buttons) override;
  DialogAnswer ShowAt(int x, int y, DialogType type, const std::string& text,
                      DialogButtons buttons) override;
  void ShowTask(const ExerciseTexts& texts) override;
  std::optional<ExerciseTexts> EditTask(const ExerciseTexts& texts) override;
  std::optional<int> Choose(const std::string& question,
                            const std::vector<std::string>& choices) override;
  std::optional<std::string> AskText(const std::string& question,
                                     const std::string& suggested) override;

 private:
  DialogAnswer Run(const QPoint* position, DialogType type, const std::string& text,
                   DialogButtons buttons);
  QPointer<QWidget> parent_;
};

}  // namespace spektralyse
