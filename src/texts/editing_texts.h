#pragma once

// The drawing's description for screen readers in the Qt window. The
// steps' names, the hints and the chosen point's announcement are in
// step_texts.h.

#include <QString>

namespace spektralyse {

// The drawing area's description while points can be shaped on it.
QString DrawingDescription();

}  // namespace spektralyse
