#pragma once

// The step from what the program holds to the frame the faces show: pure,
// from the state, the history, the drawing's behaviour and the view drawn.

#include "drawing_behaviour.h"
#include "edit_history.h"
#include "frame.h"
#include "session_state.h"
#include "view.h"

namespace spektralyse {

Frame ComposeFrame(const SessionState& state, const EditHistory& history,
                   const DrawingBehaviour& drawing, const View& drawn);

}  // namespace spektralyse
