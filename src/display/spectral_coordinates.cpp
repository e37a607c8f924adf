#include "spectral_panels.h"

namespace spektralyse {
namespace {

constexpr int kSampleSpan = kLastDensitySample - kFirstDensitySample;  // 1200

}  // namespace

int FrequencyToX(const PlotFrame& frame, const DisplaySettings& settings, long double f) {
  return frame.left +
         Nearest((f - settings.f_min) / (settings.f_max - settings.f_min) * frame.width);
}

int SampleToX(const PlotFrame& frame, int i) {
  // The product is an exact integer; only the quotient is rounded.
  const int offset = (i - kFirstDensitySample) * frame.width;
  return frame.left + Nearest(static_cast<long double>(offset) / kSampleSpan);
}

int MagnitudeToY(const PlotFrame& frame, bool linear_scale, long double v) {
  const long double lo = linear_scale ? 0.0L : kDecibelFloor;
  const long double hi = linear_scale ? 1.0L : 0.0L;
  return frame.top + frame.magnitude_height -
         Nearest((v - lo) / (hi - lo) * frame.magnitude_height);
}

int PhaseToY(const PlotFrame& frame, long double p) {
  return frame.top + frame.height - Nearest((p + 180.0L) / 360.0L * frame.phase_height);
}

}  // namespace spektralyse
