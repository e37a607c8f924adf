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

void ReachExtremes(std::vector<ColumnSpan>& spans, std::span<const double> samples, int per_column,
                   double maximum, double minimum) {
  if (samples.empty()) return;
  const auto column = [&](auto sample) {
    return static_cast<std::size_t>(sample - samples.begin()) /
           static_cast<std::size_t>(per_column);
  };
  ColumnSpan& top = spans[column(std::max_element(samples.begin(), samples.end()))];
  top.high = std::max(top.high, maximum);
  ColumnSpan& bottom = spans[column(std::min_element(samples.begin(), samples.end()))];
  bottom.low = std::min(bottom.low, minimum);
}

}  // namespace spektralyse
