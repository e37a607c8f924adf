#include "page_ports.h"

#include <emscripten.h>
#include <emscripten/val.h>

#include <string>
#include <string_view>
#include <utility>

#include "exercise_file_texts.h"
#include "frame_names.h"
#include "opened_file.h"

namespace spektralyse {
namespace {

// What a function of the page's returns as text: showDialog(caption, text,
// buttons) answers "ok", "yes", "no", "save", "discard" or "cancel";
// askFileName(title, suggested) the name typed, or an empty text when
// cancelled.
template <typename... Texts>
std::string AnswerOfPage(const char* function, const Texts&... texts) {
  return emscripten::val::module_property(function)(texts...).template as<std::string>();
}

EM_JS(void, FocusOnPage, (const char* name), { Module.focusControl(UTF8ToString(name)); });
EM_JS(bool, DrawingTakesFocus, (), { return Module.takeDrawingFocus(); });
EM_JS(void, DrawingReturnsFocus, (), { Module.returnDrawingFocus(); });
EM_JS(void, HintOnPage, (const char* text, int x, int y),
      { Module.showHint(UTF8ToString(text), x, y); });
EM_JS(void, AnnounceOnPage, (const char* text), { Module.announce(UTF8ToString(text)); });
EM_JS(void, DownloadOnPage, (const char* name, const char* text),
      { Module.download(UTF8ToString(name), UTF8ToString(text)); });

// An exercise saved without a file of its own.
constexpr char kNewExerciseName[] = "spektralyse.spk";

}  // namespace

DialogAnswer PageDialogs::Show(DialogType type, const std::string& text, DialogButtons buttons) {
  return DialogAnswerNamed(AnswerOfPage("showDialog", DialogCaptionText(type), text,
                                        std::string(DialogButtonsName(buttons))));
}

DialogAnswer PageDialogs::ShowAt(int, int, DialogType type, const std::string& text,
                                 DialogButtons buttons) {
  return Show(type, text, buttons);
}

void PageDialogs::ShowTask(const ExerciseTexts& texts) {
  Show(DialogType::kInformation, TaskText(texts.title, texts.task), DialogButtons::kOk);
}

std::optional<ExerciseTexts> PageDialogs::EditTask(const ExerciseTexts& texts) {
  emscripten::val::module_property("editTask")(texts.title, texts.task);
  return std::nullopt;
}

std::optional<int> PageDialogs::Choose(const std::string& question,
                                       const std::vector<std::string>& choices) {
  // The browser's prompt blocks, as a modal dialog does: the choices are
  // numbered from 1, and the number typed answers.
  std::string text = question;
  for (std::size_t k = 0; k < choices.size(); ++k) {
    text += "\r" + std::to_string(k + 1) + ": " + choices[k];
  }
  const emscripten::val answer =
      emscripten::val::module_property("askText")(text, std::string("1"));
  if (answer.isNull() || answer.isUndefined()) return std::nullopt;
  const std::string typed(Trimmed(answer.as<std::string>()));
  for (std::size_t k = 0; k < choices.size(); ++k) {
    if (typed == std::to_string(k + 1)) return static_cast<int>(k);
  }
  return std::nullopt;
}

std::optional<std::string> PageDialogs::AskText(const std::string& question,
                                                const std::string& suggested) {
  const emscripten::val answer = emscripten::val::module_property("askText")(question, suggested);
  if (answer.isNull() || answer.isUndefined()) return std::nullopt;
  return answer.as<std::string>();
}

void PageFocus::FocusAndSelect(ControlId control) { FocusOnPage(ObjectName(control).c_str()); }

std::optional<EditWithFocus> PageFocus::FocusedEdit() const {
  // focusedEdit() answers {name, text}, or null where no edit has the focus.
  const emscripten::val focused = emscripten::val::module_property("focusedEdit")();
  if (focused.isNull() || focused.isUndefined()) return std::nullopt;
  const std::optional<ControlId> edit = ControlNamed(focused["name"].as<std::string>());
  if (!edit || (edit->control != Control::kTime && edit->control != Control::kVoltage &&
                edit->control != Control::kCount)) {
    return std::nullopt;
  }
  return EditWithFocus{*edit, focused["text"].as<std::string>()};
}

bool PageDrawing::TakeFocus() { return DrawingTakesFocus(); }

void PageDrawing::ReturnFocus() { DrawingReturnsFocus(); }

void PageDrawing::ShowHint(const std::string& hint, std::optional<CanvasPoint> at) {
  const CanvasPoint place = at.value_or(pointer_);
  HintOnPage(hint.c_str(), place.x, place.y);
}

void PageDrawing::Announce(const std::string& text) { AnnounceOnPage(text.c_str()); }

// The frame after the command that chose the point shows the mark.
void PageDrawing::SelectionChanged() {}

std::string PageFiles::ChooseSaveName(const std::string& suggested) {
  const std::string shown = suggested.empty() ? kNewExerciseName : FileNameOf(suggested);
  std::string name(Trimmed(FileNameOf(AnswerOfPage("askFileName", SaveExerciseTitle(), shown))));
  // A name typed without an extension gets the exercises' own, so the
  // file opens as an exercise again.
  const auto dot = name.rfind('.');
  if (name.empty()) return name;
  if (dot == std::string::npos) return name + ".spk";
  if (dot + 1 == name.size()) return name + "spk";
  return name;
}

std::string PageFiles::Write(const std::string& path, const std::string& text) {
  DownloadOnPage(FileNameOf(path).c_str(), text.c_str());
  return {};
}

}  // namespace spektralyse
