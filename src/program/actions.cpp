#include "actions.h"

#include <algorithm>

#include "menu_texts.h"

namespace spektralyse {

const std::vector<ActionDescription>& Actions() {
  static const std::vector<ActionDescription> actions = {
      {Action::kOpen, "open", {"Ctrl+O"}, ActionGroup::kFiles},
      {Action::kSave, "save", {"Ctrl+S"}, ActionGroup::kFiles},
      {Action::kSaveAs, "saveAs", {"Ctrl+Shift+S"}, ActionGroup::kFiles},
      {Action::kShowTask, "showTask", {"F4"}, ActionGroup::kTask},
      {Action::kEditTask, "editTask", {}, ActionGroup::kTask},
      {Action::kUndo, "undo", {"Ctrl+Z"}, ActionGroup::kEditing},
      {Action::kRedo, "redo", {"Ctrl+Y", "Ctrl+Shift+Z"}, ActionGroup::kEditing},
      {Action::kEditOnDrawing, "editOnDrawing", {"F3"}, ActionGroup::kEditing},
      {Action::kWorkshop, "workshop", {"F2"}, ActionGroup::kWorkshop},
      {Action::kGerman, "german", {}, ActionGroup::kLanguage},
      {Action::kEnglish, "english", {}, ActionGroup::kLanguage},
  };
  return actions;
}

std::optional<Action> ActionNamed(std::string_view name) {
  const std::vector<ActionDescription>& actions = Actions();
  const auto found = std::find_if(actions.begin(), actions.end(),
                                  [name](const ActionDescription& a) { return a.name == name; });
  if (found == actions.end()) return std::nullopt;
  return found->action;
}

std::string_view ActionName(Action action) {
  for (const ActionDescription& description : Actions()) {
    if (description.action == action) return description.name;
  }
  return {};
}

std::string LanguageMenuTitle() { return MenuText("language"); }

}  // namespace spektralyse
