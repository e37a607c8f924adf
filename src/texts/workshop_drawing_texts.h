#pragma once

// The German texts drawn on the Fourier workshop's pages (UTF-8, for the
// drawing surface), and the renderer's options that draw the workshop or
// write its numbers. The formulas' notation (s_N(t), |C_n|, B90) is drawn
// as it is.

#include <string>
#include <string_view>

#include "workshop_view.h"

namespace spektralyse {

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
