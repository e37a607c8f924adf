#include "exercise.h"

#include <cmath>

#include "real_chars.h"

namespace spektralyse {
namespace {

// The list's range whose f_max this is; every f_max a session holds is one.
int RangeOf(long double f_max) {
  for (int range = 0; range < kFrequencyRangeCount; ++range) {
    if (FrequencyRangeOf(range) == f_max) return range;
  }
  return kDefaultFrequencyRange;
}

}  // namespace

std::string ExactText(long double value) {
  std::string text = ShortestChars(value);
  // TOML's integers have 64 bits: a whole number beyond them, written
  // without a point or an exponent, would be refused as too large an
  // integer; with ".0" it reads as the real number it is.
  if (std::isfinite(value) && std::fabs(value) >= 0x1p63L &&
      text.find_first_of(".e") == std::string::npos) {
    text += ".0";
  }
  return text;
}

std::vector<WrittenPoint> WrittenPointsOf(const SupportPoints& points) {
  std::vector<WrittenPoint> written;
  for (int k = 1; k <= points.count; ++k) {
    written.push_back({ExactText(points.t[k]), ExactText(points.u[k])});
  }
  return written;
}

ExerciseView ExerciseViewOf(const SessionState& state) {
  ExerciseView view;
  view.period = state.period;
  view.frequency_range = RangeOf(state.f_max);
  view.linear_scale = state.linear_scale;
  view.white_background = state.white_background;
  // The black background has one scheme: the file names no colour mode for it.
  view.color_mode = state.color_mode || !state.white_background;
  // A table left open after the period was cleared (by a typed entry) shows
  // an old pulse's coefficients; a file names the table only with a period.
  view.table = state.table_shown && state.period != kNoPeriod;
  return view;
}

Exercise ExerciseOf(const SessionState& state) {
  Exercise exercise;
  exercise.title = state.title;
  exercise.task = state.task;
  exercise.preset = state.preset;
  exercise.points = WrittenPointsOf(state.points);
  exercise.measured = state.measured;
  static_cast<ExerciseView&>(exercise) = ExerciseViewOf(state);
  return exercise;
}

}  // namespace spektralyse
