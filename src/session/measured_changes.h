#pragma once

// What measured points need before the session takes them as a pulse, and
// the points that gives. Real exports rarely fit as they are: a scope writes
// thousands of samples, a logger counts seconds from its start, a pulse sits
// on an offset or swings by volts. Only the changes the points need are
// proposed, applied in this order:
// - times spanning more than 2 s, or less than a tenth of it (a scope's
//   record of microseconds): scaled by the largest factor 1, 2 or 5 x 10^k
//   that fits them in (which scales the frequency axis by the inverse
//   factor); beyond -1 ... +1 s then: shifted to centre them;
// - both ends off 0 V on one side, at about one level (within a tenth of
//   the voltages' spread): that level, their mean, taken off as a baseline;
// - voltages beyond -1 ... +1 V: scaled in the same way to fit;
// - an end still off 0 V: a point of 0 V added there, at the end's time;
// - more than 20 points then: reduced to at most 20 of them, the first and
//   the last kept, with the least largest deviation (polyline_reduction.h).
// Nothing here changes the session: the result names every change, for the
// window to ask about and for the renderer to refuse or to apply.
//
// Times must not go back: the file is refused, not sorted, since a table
// out of order is no curve whose order could be trusted. Equal times are a
// jump, as on the panel.
//
// Values a change computes are written with six decimals (the offsets shown
// are rounded so too, so the question names exactly what is done); values
// no change touches keep the file's text, which the session reads as typed.

#include <cstddef>
#include <vector>

#include "exercise.h"
#include "measured_scale.h"
#include "thinned_curve.h"

namespace spektralyse {

// The samples a file's column gives, whole or a section of them, as they
// open: thinned to candidates (thinned_curve.h, in s and V), and where
// there are few enough as written, so that they open exactly.
struct MeasuredSeries {
  ThinnedCurve curve;
  std::vector<WrittenPoint> written;  // empty where there are many
  std::size_t samples = 0;
};

enum class MeasuredOrderProblem { kNone, kTimeGoesBack };

struct MeasuredChanges {
  MeasuredOrderProblem problem = MeasuredOrderProblem::kNone;
  int point = 0;  // kTimeGoesBack: the point (from 1) whose time is less than the one before

  long double shift = 0.0L;        // s added to every time, first
  long double time_factor = 1.0L;  // the times multiplied, then
  long double baseline = 0.0L;     // V taken off every voltage, first
  long double voltage_factor = 1.0L;
  bool zero_added_at_start = false;  // a 0 V point before the first, at its time
  bool zero_added_at_end = false;    // and after the last

  std::size_t samples = 0;  // the measured points
  int kept = 0;             // the points kept when reduced; 0: not reduced
  // Reduced: the largest vertical distance of a measured point from the
  // polyline kept, in the measured points' volts.
  long double deviation = 0.0L;

  // What the session is to open: the measured points as written when no
  // change is needed.
  std::vector<WrittenPoint> points;

  bool ok() const { return problem == MeasuredOrderProblem::kNone; }
  bool Fitted() const {
    return shift != 0.0L || time_factor != 1.0L || baseline != 0.0L || voltage_factor != 1.0L ||
           zero_added_at_start || zero_added_at_end;
  }
  bool Reduced() const { return kept > 0; }
  bool Any() const { return Fitted() || Reduced(); }
  // The file's values from the program's: file = offset + scale x program.
  MeasuredScale Scale() const;
};

// Points whose numbers the entry rules cannot read at all (too large for
// their type) get no changes: the session names them when it refuses them.
MeasuredChanges ProposeMeasuredChanges(const std::vector<WrittenPoint>& measured);
// The same for a file's column (its times never go back: the reader
// refuses a file whose times do).
MeasuredChanges ProposeMeasuredChanges(const MeasuredSeries& series);

}  // namespace spektralyse
