#pragma once

// The German captions drawn on the canvas, in UTF-8 for the drawing surface.
// The plots' notation (axis names, units, "phi", "PHI_n") is drawn as it is.

#include <string>

namespace spektralyse {

// The one title of the top band over both halves of the drawing.
std::string TitleBandText();
// The lower band: the periodic plot's caption, the period list's label, the
// fundamental frequency before its number, and the frequency list's label.
std::string PeriodicPlotCaption();
std::string PeriodLabel();
std::string FundamentalFrequencyLabel();
std::string FrequencyRangeLabel();
// Before the range of the voltage axis: "Dargestellter Bereich : U min =".
std::string VoltageRangeLabel();

}  // namespace spektralyse
