#pragma once

// The notation of the drawings: symbols, units and formulas, the same in
// every language (the words around them are in the catalogue). Decided here
// once, for the window's plots and the workshop's pages.

namespace spektralyse::notation {

inline constexpr char kFrequencyAxisName[] = "f";
inline constexpr char kFrequencyMaxName[] = "f max";
inline constexpr char kDensityCaption[] = "| U ( f ) | / | U max ( f ) |";
inline constexpr char kLargestDensityName[] = "| U max ( f ) | = ";
inline constexpr char kVoltSecondsUnit[] = " Vs";
inline constexpr char kPhaseName[] = "phi";
inline constexpr char kLineIndexAxisName[] = "n = f·T   ->";
inline constexpr char kLineIndexName[] = "n = ";
inline constexpr char kLargestLineOverPeriodName[] = "|Up max(f)| = |U max (f)| / T = ";
inline constexpr char kLargestLineName[] = "|Up max( f )| = ";
inline constexpr char kVoltUnit[] = " V";
inline constexpr char kLineCaption[] = "| C_n | / |Up max(f)|";
inline constexpr char kLinePhaseName[] = "PHI_n";
inline constexpr char kHertzUnit[] = " Hz";
inline constexpr char kTimeAxisName[] = "t";
inline constexpr char kOneSecondTick[] = "1 s";
inline constexpr char kMinusOneSecondTick[] = "-1 s";
inline constexpr char kPeriodTick[] = "T";
inline constexpr char kZeroSecondsTick[] = "0 s";
inline constexpr char kVoltageRangeMiddle[] = " V  ...  U max =";
inline constexpr char kSignalName[] = "U ( t )";
inline constexpr char kPeriodicSignalName[] = "Up ( t )";
inline constexpr char kNarrowBandwidthName[] = "B90";
inline constexpr char kWideBandwidthName[] = "B99";
inline constexpr char kFrequencyAxisTitle[] = "f / Hz";
inline constexpr char kEnergyDensityAxisTitle[] = "|U(f)|² / V²s²";
inline constexpr char kEnergyDensityName[] = "|U(f)|²";
inline constexpr char kLinesTimesPeriodAxisTitle[] = "|U|, T |C_n| / Vs";
inline constexpr char kLinesAxisTitle[] = "|U| / Vs,  |C_n| / V";
inline constexpr char kDensityName[] = "|U(f)|";
inline constexpr char kHarmonicAxisName[] = "n";
inline constexpr char kTimeAxisTitle[] = "t / s";
inline constexpr char kVoltageAxisTitle[] = "U / V";
inline constexpr char kPeriodicPulseName[] = "Up(t)";
inline constexpr char kPartialSumName[] = "s_N(t)";
inline constexpr char kMinusJ[] = " - j ";
inline constexpr char kPlusJ[] = " + j ";

}  // namespace spektralyse::notation
