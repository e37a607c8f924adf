#pragma once

// The choices of the view that the window offers in its lists: the period of
// the periodic continuation and the upper end of the frequency axes. Their
// item texts belong to the user interface; here are the numbers.

namespace spektralyse {

inline constexpr int kPeriodChoiceCount = 9;
inline constexpr int kFrequencyRangeCount = 5;
// The item index of a list with nothing chosen.
inline constexpr int kNoChoice = -1;
inline constexpr int kNoPeriod = kNoChoice;
inline constexpr int kNoPreset = kNoChoice;
// f_max = 5 Hz, the range every start and every preset begins with.
inline constexpr int kDefaultFrequencyRange = 4;

// The period of choice 0 ... 8 (s): 2, 2.5, 3, 3.5, 4, 5, 6, 8, 10.
long double PeriodOf(int choice);
// The right end of the time axis for choice 0 ... 8 or kNoPeriod (s): at
// least 1 s beyond the period, so both periods drawn in the lower plot fit.
long double TimeAxisEnd(int choice);
// f_max of range 0 ... 4 (Hz): 0.25, 0.5, 1, 2, 5.
long double FrequencyRangeOf(int range);

}  // namespace spektralyse
