#pragma once

// A request of spektralyse-render brought into a session through its own
// operations, in the order a user would: the preset or the typed points
// (all points reset, the count, every t and u, "Rechnen"), then period,
// f max, scale, colours and the table. Typed points are checked exactly as
// typed into the window. The session may hold an opened exercise already:
// what the request leaves out stays as the exercise has it.

#include <string>

#include "render_options.h"
#include "session.h"

namespace spektralyse {

// The refusal, German with '\r' as line break, or empty when the session
// took the request; the rest of the request is not applied then. loaded:
// whether the session holds an exercise the request was loaded from.
std::string ApplyRequest(Session& session, const RenderRequest& request, bool loaded);

}  // namespace spektralyse
