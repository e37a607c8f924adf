#pragma once

// The names a frame's values go by outside the program: in the page's
// script and in a script of commands that drives the program (its tests
// run one on both builds and compare what they print).

#include <optional>
#include <string>
#include <string_view>

#include "actions.h"
#include "color_scheme.h"
#include "dialogs.h"
#include "drawing_behaviour.h"
#include "form_description.h"
#include "program.h"

namespace spektralyse {

// "panel", "label", "edit", "button", "list", "radiogroup", "table".
std::string_view ControlKindName(ControlKind kind);
// "files", "task", "editing", "workshop", "language".
std::string_view ActionGroupName(ActionGroup group);
// "screenImage", "quit", "chooseFile", "workshop", "language"; "" for none.
std::string_view RequestName(FaceRequest request);
// "open", "closed", "none".
std::string_view CursorName(PointerCursor cursor);
// The drawing's key of "left", "right", "up", "down", "pageup",
// "pagedown", "delete" or "escape"; none for another name.
std::optional<DrawingKey> DrawingKeyNamed(std::string_view name);
// A dialog's buttons and answers: "ok", "yesno", "savediscardcancel";
// "ok", "yes", "no", "save", "discard", "cancel" (another name: closed).
std::string_view DialogButtonsName(DialogButtons buttons);
DialogAnswer DialogAnswerNamed(std::string_view answer);
// "#rrggbb".
std::string ColorText(Color color);

}  // namespace spektralyse
