#pragma once

// The pulse the workshop shows and the periods of its first two pages, from
// the session's state.

#include <optional>
#include <string_view>

#include "session_state.h"
#include "support_points.h"
#include "workshop_view.h"

namespace spektralyse {

// Whether the session's points pass the rules of "Rechnen". A typed entry
// stores its value at once and clears the main window's plots; the workshop
// follows the points as soon as they form a pulse again, and shows a hint
// while they do not.
bool PulseReady(const SessionState& state);

// Page 1's T (s): the main window's period; while none is chosen, the
// smallest period of the main window's list (2 ... 10 s) that is at least
// twice the pulse's length, so that each period shows the pulse and as long
// a gap after it, or the longest (10 s) for a pulse longer than 5 s.
long double PartialSumPeriod(const SessionState& state, const PreparedSignal& signal);

// Page 2's range of T (s): from the pulse's length, at least 2 s, to 200 s.
long double ShortestLinePeriod(const PreparedSignal& signal);
// Page 2's T (s): the workshop's own choice held to that range, or, while
// there is none, the main window's period (10 s while none is chosen).
long double LinePeriod(const SessionState& state, const PreparedSignal& signal,
                       const WorkshopChoices& choices);
// Page 2's T as a user writes it (the renderer's value), read as the
// window reads numbers: 2 ... 200 s; none for any other text.
std::optional<long double> LinePeriodOfText(std::string_view text);
// The same without a choice of the workshop: the renderer's default.
long double FollowedLinePeriod(const SessionState& state);

}  // namespace spektralyse
