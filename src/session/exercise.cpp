#include "exercise.h"

#include <charconv>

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
  char buffer[64];
  // Without a precision to_chars writes the shortest text that reads back
  // to the same value.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

Exercise ExerciseOf(const SessionState& state) {
  Exercise exercise;
  exercise.title = state.title;
  exercise.task = state.task;
  exercise.preset = state.preset;
  for (int k = 1; k <= state.points.count; ++k) {
    exercise.points.push_back({ExactText(state.points.t[k]), ExactText(state.points.u[k])});
  }
  exercise.period = state.period;
  exercise.frequency_range = RangeOf(state.f_max);
  exercise.linear_scale = state.linear_scale;
  exercise.white_background = state.white_background;
  exercise.color_mode = state.color_mode;
  exercise.table = state.table_shown;
  return exercise;
}

}  // namespace spektralyse
