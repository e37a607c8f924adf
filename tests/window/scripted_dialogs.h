#pragma once

// Test doubles of the window's platform services: message and file dialogs
// that record what they were asked and answer from a script, and a screen
// of any size and dpi.

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "file_dialogs.h"
#include "file_texts.h"
#include "message_dialogs.h"
#include "screen_access.h"
#include "scripted_choices.h"

namespace spektralyse {

struct ShownDialog {
  DialogType type;
  std::string text;
  DialogButtons buttons;
  std::optional<QPoint> position;
};

class ScriptedDialogs final : public MessageDialogs, public ScriptedChoices {
 public:
  DialogAnswer Show(DialogType type, const std::string& text, DialogButtons buttons) override {
    return Record({type, text, buttons, std::nullopt});
  }
  DialogAnswer ShowAt(int x, int y, DialogType type, const std::string& text,
                      DialogButtons buttons) override {
    return Record({type, text, buttons, QPoint(x, y)});
  }
  // The task is recorded as a message of its own text.
  void ShowTask(const ExerciseTexts& texts) override {
    Record({DialogType::kInformation,
            TaskText(QString::fromStdString(texts.title), QString::fromStdString(texts.task))
                .toStdString(),
            DialogButtons::kOk, std::nullopt});
  }
  std::optional<ExerciseTexts> EditTask(const ExerciseTexts& texts) override {
    edited.push_back(texts);
    if (task_edits.empty()) return std::nullopt;
    std::optional<ExerciseTexts> answer = task_edits.front();
    task_edits.pop_front();
    return answer;
  }

  // The choice's question is recorded as a question, but its answer comes
  // from the script of choices.
  std::optional<int> Choose(const std::string& question,
                            const std::vector<std::string>& offered) override {
    shown.push_back({DialogType::kConfirmation, question, DialogButtons::kOk, std::nullopt});
    return NextChoice(offered);
  }
  std::optional<std::string> AskText(const std::string& question,
                                     const std::string& suggested) override {
    shown.push_back({DialogType::kConfirmation, question, DialogButtons::kOk, std::nullopt});
    return NextText(suggested);
  }

  // Answers for the next dialogs; when none is left, OK for an OK dialog
  // and a closed dialog for a question.
  std::deque<DialogAnswer> answers;
  std::vector<ShownDialog> shown;
  // Answers of the task's editing (nullopt: cancelled; none left: cancelled),
  // and the texts it was given.
  std::deque<std::optional<ExerciseTexts>> task_edits;
  std::vector<ExerciseTexts> edited;
  // Runs while a dialog is "open", before it is answered.
  std::function<void(const ShownDialog&)> while_open;

 private:
  DialogAnswer Record(ShownDialog dialog) {
    const DialogButtons buttons = dialog.buttons;
    if (while_open) while_open(dialog);
    shown.push_back(std::move(dialog));
    if (!answers.empty()) {
      const DialogAnswer answer = answers.front();
      answers.pop_front();
      return answer;
    }
    return buttons == DialogButtons::kOk ? DialogAnswer::kOk : DialogAnswer::kClosed;
  }
};

// File dialogs that answer from a list of names (an empty name when none is
// left: cancelled) and note the names suggested for saving.
class ScriptedFileDialogs final : public FileDialogs {
 public:
  QString OpenFileName() override { return Next(); }
  QString SaveFileName(const QString& suggested) override {
    suggestions.push_back(suggested);
    return Next();
  }
  std::deque<QString> names;
  QStringList suggestions;

 private:
  QString Next() {
    if (names.empty()) return {};
    QString name = names.front();
    names.pop_front();
    return name;
  }
};

class FakeScreen final : public ScreenAccess {
 public:
  FakeScreen(QSize size, int dpi) : size_(size), dpi_(dpi) {}
  QSize Size() const override { return size_; }
  int LogicalDpiX() const override { return dpi_; }
  QImage Grab() const override {
    QImage image(size_, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return image;
  }

 private:
  QSize size_;
  int dpi_;
};

}  // namespace spektralyse
