#pragma once

// The modal dialogs of the form that show or ask for text, behind an
// interface: the desktop shows message boxes, the web page its own boxes,
// and tests answer them from a script. The messages, and the exercise's
// task shown and edited. Message texts use '\r' as line break, as the
// messages are assembled; only the display turns it into a real line break.

#include <optional>
#include <string>
#include <vector>

namespace spektralyse {

enum class DialogType { kError, kWarning, kInformation, kConfirmation };
enum class DialogButtons { kOk, kYesNo, kSaveDiscardCancel };
enum class DialogAnswer { kOk, kYes, kNo, kClosed, kSave, kDiscard, kCancel };

// The caption of a dialog of the type: "Fehler", "Warnung", "Informationen"
// or "Bestätigen".
std::string DialogCaptionText(DialogType type);

// An exercise's title (one line) and task (any number of lines, '\n').
struct ExerciseTexts {
  std::string title;
  std::string task;
  bool operator==(const ExerciseTexts&) const = default;
};

class MessageDialogs {
 public:
  virtual ~MessageDialogs() = default;
  // Shows a modal dialog in the platform's place for it and returns the answer.
  virtual DialogAnswer Show(DialogType type, const std::string& text, DialogButtons buttons) = 0;
  // The same with the dialog's top-left corner at the screen position (x, y).
  virtual DialogAnswer ShowAt(int x, int y, DialogType type, const std::string& text,
                              DialogButtons buttons) = 0;
  // The task with its title, wrapped at a readable width and scrolled when
  // it is long, its OK button always on the screen.
  virtual void ShowTask(const ExerciseTexts& texts) = 0;
  // The title and task to edit; nullopt when the user cancelled.
  virtual std::optional<ExerciseTexts> EditTask(const ExerciseTexts& texts) = 0;
  // One of the choices, by its place (the first offered first); nullopt
  // when the user cancelled.
  virtual std::optional<int> Choose(const std::string& question,
                                    const std::vector<std::string>& choices) = 0;
  // A line of text typed, starting from suggested; nullopt when cancelled.
  virtual std::optional<std::string> AskText(const std::string& question,
                                             const std::string& suggested) = 0;
};

}  // namespace spektralyse
