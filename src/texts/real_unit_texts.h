#pragma once

// Quantities of a measurement in its real units, with the prefix that
// suits them ("10 µs", "1.25 ms", "100 kHz", "200 mV"), and the notes that
// tell the program's units from the file's ("1 s ≙ 10 µs").

#include <string>

#include "measured_scale.h"

namespace spektralyse {

// The value with at most `digits` significant digits and the prefix of its
// size (p ... G) before the unit; "0 s" for 0.
std::string QuantityText(long double value, const std::string& unit, int digits = 4);

// A number with at most `decimals` decimals, the zeros at their end
// dropped, '.' as the point ("0.00025", "12.5").
std::string NumberWithDecimals(long double value, int decimals);

// "1 s ≙ 10 µs": a program second in the file's time, with the file's time
// at the program's 0 s where it is not 0 ("1 s ≙ 2 µs, 0 s ≙ 0.95 µs");
// empty where the scale is plain.
std::string TimeScaleNote(const MeasuredScale& scale);
// "1 Hz ≙ 100 kHz".
std::string FrequencyScaleNote(const MeasuredScale& scale);
// "1 V ≙ 200 mV", with the file's offset where it has one
// ("1 V ≙ 200 mV, 0 V ≙ 0.1 V"); empty where volts are volts.
std::string VoltageScaleNote(const MeasuredScale& scale);

// The workshop's readouts in a measurement's units: a line that begins
// "in der Messung:" with the quantities as the page names them, from the
// program's values (time in s, frequency in Hz, voltage in V).
std::string MeasuredPartialSumReadout(const MeasuredScale& scale, long double period,
                                      long double power);
std::string MeasuredLineReadout(const MeasuredScale& scale, long double period,
                                long double spacing);
std::string MeasuredEnergyReadout(const MeasuredScale& scale, long double energy,
                                  long double duration, long double bandwidth_90,
                                  long double bandwidth_99);

}  // namespace spektralyse
