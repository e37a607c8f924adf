#pragma once

// The items of the window's lists (form_texts.h) as QString: the sixteen
// presets, the periods, the frequency ranges and the two magnitude scales.

#include <QString>

namespace spektralyse {

// Preset 0 ... 15 ("1 : Ger. Rechteck: dt = 1.999 s " ...).
QString PresetName(int index);
// Period choice 0 ... 8 ("   2 s  " ... " 10 s  ").
QString PeriodItemText(int choice);
// Frequency range 0 ... 4 ("  f max = 0.25 Hz" ... "  f max = 5 Hz").
QString FrequencyItemText(int range);
// Scale item 0 (linear) or 1 (logarithmic).
QString ScaleItemText(int item);

}  // namespace spektralyse
