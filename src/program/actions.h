#pragma once

// The actions of the drawing area's menu and the window's keys, described
// once for every face: each action's name, its keys (in the portable form
// "Ctrl+Shift+S", "F2") and its group in the menu (groups are set apart by
// a line; the languages form a menu of their own). The faces build their
// menu and shortcuts from this and hand a chosen action to the program.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace spektralyse {

enum class Action {
  kOpen,
  kSave,
  kSaveAs,
  kShowTask,
  kEditTask,
  kUndo,
  kRedo,
  kEditOnDrawing,
  kWorkshop,
  kGerman,
  kEnglish,
};

enum class ActionGroup { kFiles, kTask, kEditing, kWorkshop, kLanguage };

struct ActionDescription {
  Action action = Action::kOpen;
  std::string_view name;  // "open", "saveAs", ...
  std::vector<std::string_view> keys;
  ActionGroup group = ActionGroup::kFiles;
};

// Every action, in the menu's order.
const std::vector<ActionDescription>& Actions();
std::optional<Action> ActionNamed(std::string_view name);
std::string_view ActionName(Action action);

// The title of the menu of languages, "Sprache / Language".
std::string LanguageMenuTitle();

}  // namespace spektralyse
