/*
 * Maps frequencies, sample indices, magnitudes and phases to canvas pixels within a frame. Rows
 * are subtracted from a bottom edge because y grows downwards. Nothing is clamped, so values out
 * of range land outside their panel.
 */
#include "spectral_panels.h"

namespace spektralyse {
namespace {

constexpr int kSampleSpan = kLastDensitySample - kFirstDensitySample;  // 1200

}  // namespace

int FrequencyToX(const PlotFrame& frame, const DisplaySettings& settings, long double f) {
  // f_max must differ from f_min, or this divides by zero.
  return frame.left +
         Nearest((f - settings.f_min) / (settings.f_max - settings.f_min) * frame.width);
}

int SampleToX(const PlotFrame& frame, int i) {
  return frame.left + NearestQuotient(static_cast<long long>(i - kFirstDensitySample) * frame.width,
                                      kSampleSpan);
}

int MagnitudeToY(const PlotFrame& frame, bool linear_scale, long double v) {
  const PlotReal lo = linear_scale ? 0.0L : kDecibelFloor;
  const PlotReal hi = linear_scale ? 1.0L : 0.0L;
  return frame.top + frame.magnitude_height -
         Nearest((static_cast<PlotReal>(v) - lo) / (hi - lo) * frame.magnitude_height);
}

int PhaseToY(const PlotFrame& frame, long double p) {
  // -180 degrees falls on the frame's bottom, 0 halfway up the phase panel (180 / 360).
  return frame.top + frame.height -
         Nearest((static_cast<PlotReal>(p) + 180) / 360 * frame.phase_height);
}

}  // namespace spektralyse
