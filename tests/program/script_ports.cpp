#include "script_ports.h"

#include <cstdlib>

#include "exercise_file_texts.h"
#include "frame_names.h"
#include "script_json.h"

namespace spektralyse {
namespace {

const char* DefaultAnswer(DialogButtons buttons) {
  switch (buttons) {
    case DialogButtons::kYesNo:
      return "yes";
    case DialogButtons::kSaveDiscardCancel:
      return "discard";
    case DialogButtons::kOk:
      break;
  }
  return "ok";
}

}  // namespace

std::string ScriptPorts::NextAnswer(const std::string& otherwise) {
  if (answers_.empty()) return source_ ? source_(otherwise) : otherwise;
  std::string answer = answers_.front();
  answers_.pop_front();
  return answer;
}

DialogAnswer ScriptPorts::Show(DialogType, const std::string& text, DialogButtons buttons) {
  const std::string answer = NextAnswer(DefaultAnswer(buttons));
  out_ << "{\"dialog\":" << JsonText(text) << ",\"answer\":" << JsonText(answer) << "}\n";
  return DialogAnswerNamed(answer);
}

DialogAnswer ScriptPorts::ShowAt(int, int, DialogType type, const std::string& text,
                                 DialogButtons buttons) {
  return Show(type, text, buttons);
}

// Shown as the page shows it: a message of its own.
void ScriptPorts::ShowTask(const ExerciseTexts& texts) {
  Show(DialogType::kInformation, TaskText(texts.title, texts.task), DialogButtons::kOk);
}

// The page's task dialog answers later, through TaskEdited: nothing now.
std::optional<ExerciseTexts> ScriptPorts::EditTask(const ExerciseTexts& texts) {
  out_ << "{\"editTask\":" << JsonText(texts.title) << "}\n";
  return std::nullopt;
}

std::optional<int> ScriptPorts::Choose(const std::string& question,
                                       const std::vector<std::string>& choices) {
  const std::string answer = NextAnswer("1");
  out_ << "{\"choose\":" << JsonText(question) << ",\"answer\":" << JsonText(answer) << "}\n";
  const int chosen = std::atoi(answer.c_str());
  if (chosen < 1 || chosen > static_cast<int>(choices.size())) return std::nullopt;
  return chosen - 1;
}

std::optional<std::string> ScriptPorts::AskText(const std::string& question,
                                                const std::string& suggested) {
  const std::string answer = NextAnswer(suggested);
  out_ << "{\"ask\":" << JsonText(question) << ",\"answer\":" << JsonText(answer) << "}\n";
  if (answer == "cancel") return std::nullopt;
  return answer;
}

void ScriptPorts::ShowHint(const std::string& hint, std::optional<CanvasPoint>) {
  out_ << "{\"hint\":" << JsonText(hint) << "}\n";
}

void ScriptPorts::Announce(const std::string& text) {
  out_ << "{\"announce\":" << JsonText(text) << "}\n";
}

std::string ScriptPorts::ChooseSaveName(const std::string& suggested) {
  return NextAnswer(suggested);
}

std::string ScriptPorts::Write(const std::string& path, const std::string& text) {
  out_ << "{\"saved\":" << JsonText(path) << ",\"bytes\":" << text.size() << "}\n";
  return {};
}

}  // namespace spektralyse
