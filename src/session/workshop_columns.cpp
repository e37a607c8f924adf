#include "workshop_columns.h"

#include <algorithm>
#include <cstddef>

namespace spektralyse {

std::vector<ColumnSpan> ColumnSpans(std::span<const double> samples, int per_column) {
  const std::size_t per = static_cast<std::size_t>(per_column);
  std::vector<ColumnSpan> spans(samples.size() / per);
  for (std::size_t c = 0; c < spans.size(); ++c) {
    const auto [low, high] =
        std::minmax_element(samples.begin() + c * per, samples.begin() + (c + 1) * per);
    ColumnSpan span{*low, *high};
    if (c > 0) {
      const double joined = samples[c * per - 1];
      span.low = std::min(span.low, joined);
      span.high = std::max(span.high, joined);
    }
    spans[c] = span;
  }
  return spans;
}

void RaiseToMaximum(std::vector<ColumnSpan>& spans, std::span<const double> samples, int per_column,
                    double maximum) {
  if (samples.empty()) return;
  const std::size_t greatest =
      static_cast<std::size_t>(std::max_element(samples.begin(), samples.end()) - samples.begin());
  ColumnSpan& span = spans[greatest / static_cast<std::size_t>(per_column)];
  span.high = std::max(span.high, maximum);
}

}  // namespace spektralyse
