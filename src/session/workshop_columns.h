#pragma once

// A densely sampled curve reduced to what one pixel column can show: the
// lowest and the highest sample in it. Drawn as a vertical run per column,
// every peak between two columns' worth of samples shows at its sampled
// height, however narrow it is.

#include <span>
#include <vector>

#include "workshop_view.h"

namespace spektralyse {

// spans[c] covers samples c * per_column ... (c + 1) * per_column - 1 and
// the last sample of column c - 1, so neighbouring columns overlap and the
// runs join. samples.size() is a multiple of per_column.
std::vector<ColumnSpan> ColumnSpans(std::span<const double> samples, int per_column);

// Stretches the column of the greatest sample up to `maximum` and the column
// of the least one down to `minimum`, the curve's true extremes found apart
// from the samples: each lies within a sample's distance of its extreme
// sample (or ties with it to far below a pixel), so the columns show the
// peak and the dip at their exact heights.
void ReachExtremes(std::vector<ColumnSpan>& spans, std::span<const double> samples, int per_column,
                   double maximum, double minimum);

}  // namespace spektralyse
