#pragma once

namespace spektralyse {

// Which rows of plots a drawing shows: both, or only the lower row while
// the coefficient table covers the upper one (the title band and the two
// upper plots), which is then left on the canvas as it was.
enum class PlotRows { kBoth, kLowerOnly };

}  // namespace spektralyse
