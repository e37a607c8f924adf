#pragma once

// The dialogs' interface (dialogs.h) and the captions the window's message
// boxes take.

#include <QString>

#include "dialogs.h"

namespace spektralyse {

// "Fehler", "Warnung", "Informationen" or "Bestätigen".
QString DialogCaption(DialogType type);

}  // namespace spektralyse
