#pragma once

// The German texts of the Fourier workshop: its window and controls, what a
// screen reader says for them, the captions and readouts drawn on its pages
// (UTF-8, for the drawing surface), and the renderer's options that draw
// the workshop or write its numbers. The formulas' notation (s_N(t),
// |C_n|, B90) is drawn as it is.

#include <QString>
#include <string>
#include <string_view>

#include "workshop_view.h"

namespace spektralyse {

// The window.
QString WorkshopWindowTitle();                    // "Fourier-Werkstatt"
QString WorkshopPageName(WorkshopPage page);      // the tab of a page
QString OrderLabel();                             // before N's slider
QString HarmonicLabel();                          // before the harmonic's spin box
QString NoHarmonicText();                         // the spin box's "keine"
QString LinePeriodLabel();                        // before T's slider
QString LinePeriodValueText(long double period);  // "12.50 s"
QString PlayButtonText(bool playing);             // "Abspielen" or "Anhalten"
QString LinesTimesPeriodText();                   // the radio button of T |C_n|
QString LinesAloneText();                         // the radio button of |C_n|

// What a screen reader says for the controls, by object name; empty for
// another name.
struct WorkshopSpokenText {
  QString name;
  QString description;
};
WorkshopSpokenText WorkshopSpokenTextOf(const QString& object_name);
// The object names of every control with a spoken text.
QStringList WorkshopSpokenControlNames();

// The pages' captions (UTF-8).
std::string WorkshopPageTitle(WorkshopPage page);
std::string PulseNotReadyText();  // while the points break a rule
std::string OrderReadout(int order, std::string_view period);
// Where s_N reaches furthest beyond the range of Up, as the readout says
// it: beyond its top, beyond its bottom, as far both ways (to the digits
// shown), or not at all.
enum class OvershootSide { kNone, kAbove, kBelow, kBoth };
std::string PowerReadout(std::string_view power, std::string_view share, std::string_view overshoot,
                         OvershootSide side);
std::string HarmonicReadout(int n, std::string_view coefficient, std::string_view magnitude);
std::string HarmonicLegend(int n);
std::string StripCaption();
std::string LinePeriodReadout(std::string_view period, std::string_view spacing);
std::string LineModeReadout(bool times_period);
std::string LineLegend(bool times_period);
std::string EnergyReadout(std::string_view energy, std::string_view duration,
                          std::string_view product);
std::string BandwidthReadout(std::string_view narrow, std::string_view wide);

// The renderer: its options' part of the help, the allowed values named in
// a refusal, and the refusals of its own.
std::string WorkshopHelpText();
std::string AllowedPartialSumOrders();
std::string AllowedWorkshopPeriods();
std::string PartialSumCsvWithoutPeriodMessage();

}  // namespace spektralyse
