#pragma once

// The entries of the drawing area's menu (UTF-8), for the window and the
// web page: by the entry's name, "open", "save", "saveAs", "showTask",
// "editTask", "undo", "redo", "editOnDrawing" and "language". The undo and
// redo entries name the step they take, where there is one.

#include <string>
#include <string_view>

#include "language.h"

namespace spektralyse {

// Empty for a name of no entry.
std::string MenuText(std::string_view entry);
// "Rückgängig Stützstelle verschieben": the entry's word and the step.
std::string StepEntryText(const std::string& entry, const std::string& step);
// The Control key as the language's keyboards print it, for the keys shown
// beside the web page's entries: "Strg".
std::string ControlKeyName();
// Each language's own name, the same in both: "Deutsch", "English".
std::string LanguageOwnName(Language language);

}  // namespace spektralyse
