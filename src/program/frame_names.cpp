#include "frame_names.h"

#include <utility>

namespace spektralyse {

std::string_view ControlKindName(ControlKind kind) {
  switch (kind) {
    case ControlKind::kPanel:
      return "panel";
    case ControlKind::kLabel:
      return "label";
    case ControlKind::kEdit:
      return "edit";
    case ControlKind::kButton:
      return "button";
    case ControlKind::kList:
      return "list";
    case ControlKind::kRadioGroup:
      return "radiogroup";
    case ControlKind::kTable:
      return "table";
  }
  return "";
}

std::string_view ActionGroupName(ActionGroup group) {
  switch (group) {
    case ActionGroup::kFiles:
      return "files";
    case ActionGroup::kTask:
      return "task";
    case ActionGroup::kEditing:
      return "editing";
    case ActionGroup::kWorkshop:
      return "workshop";
    case ActionGroup::kLanguage:
      return "language";
  }
  return "";
}

std::string_view RequestName(FaceRequest request) {
  switch (request) {
    case FaceRequest::kSaveScreenImage:
      return "screenImage";
    case FaceRequest::kQuit:
      return "quit";
    case FaceRequest::kChooseFileToOpen:
      return "chooseFile";
    case FaceRequest::kShowWorkshop:
      return "workshop";
    case FaceRequest::kLanguageChanged:
      return "language";
    case FaceRequest::kNone:
      break;
  }
  return "";
}

std::string_view CursorName(PointerCursor cursor) {
  switch (cursor) {
    case PointerCursor::kOpenHand:
      return "open";
    case PointerCursor::kClosedHand:
      return "closed";
    case PointerCursor::kNone:
      break;
  }
  return "none";
}

std::optional<DrawingKey> DrawingKeyNamed(std::string_view name) {
  static constexpr std::pair<std::string_view, DrawingKey> kKeys[] = {
      {"left", DrawingKey::kLeft},     {"right", DrawingKey::kRight},
      {"up", DrawingKey::kUp},         {"down", DrawingKey::kDown},
      {"pageup", DrawingKey::kPageUp}, {"pagedown", DrawingKey::kPageDown},
      {"delete", DrawingKey::kDelete}, {"escape", DrawingKey::kEscape}};
  for (const auto& [key_name, key] : kKeys) {
    if (key_name == name) return key;
  }
  return std::nullopt;
}

std::string_view DialogButtonsName(DialogButtons buttons) {
  switch (buttons) {
    case DialogButtons::kYesNo:
      return "yesno";
    case DialogButtons::kSaveDiscardCancel:
      return "savediscardcancel";
    case DialogButtons::kOk:
      break;
  }
  return "ok";
}

DialogAnswer DialogAnswerNamed(std::string_view answer) {
  static constexpr std::pair<std::string_view, DialogAnswer> kAnswers[] = {
      {"ok", DialogAnswer::kOk},           {"yes", DialogAnswer::kYes},
      {"no", DialogAnswer::kNo},           {"save", DialogAnswer::kSave},
      {"discard", DialogAnswer::kDiscard}, {"cancel", DialogAnswer::kCancel}};
  for (const auto& [name, named] : kAnswers) {
    if (name == answer) return named;
  }
  return DialogAnswer::kClosed;
}

std::string ColorText(Color color) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text = "#";
  for (const int part : {RedOf(color), GreenOf(color), BlueOf(color)}) {
    text += kDigits[part / 16];
    text += kDigits[part % 16];
  }
  return text;
}

}  // namespace spektralyse
