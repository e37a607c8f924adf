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

// Raises the column of the greatest sample to `maximum`, the curve's true
// greatest value found apart from the samples: that value lies within a
// sample's distance of the greatest sample (or ties with it to far below a
// pixel), so the column shows the peak at its exact height.
void RaiseToMaximum(std::vector<ColumnSpan>& spans, std::span<const double> samples, int per_column,
                    double maximum);

}  // namespace spektralyse
