#pragma once

// The real units of a measurement opened as a pulse: the file's seconds
// and volts (or the unit of its column) from the program's, as
//   file value = offset + scale x program value,
// and where they came from, so that a teacher's prepared measurement keeps
// its units when saved as an exercise and opened again.

#include <string>

namespace spektralyse {

struct MeasuredScale {
  long double time_scale_s = 1.0L;     // the file's seconds per program second
  long double time_offset_s = 0.0L;    // the file's time at the program's 0 s
  long double voltage_scale_v = 1.0L;  // the file's volts per program volt
  long double voltage_offset_v = 0.0L;
  std::string unit = "V";  // the unit of the column's values: "V", "A"
  std::string file;        // the measurement's file name
  std::string column;      // the column taken, as the file names it

  // The program's own units: nothing to show.
  bool Plain() const {
    return time_scale_s == 1.0L && time_offset_s == 0.0L && voltage_scale_v == 1.0L &&
           voltage_offset_v == 0.0L && unit == "V";
  }
  bool operator==(const MeasuredScale&) const = default;
};

}  // namespace spektralyse
