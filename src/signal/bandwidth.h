#pragma once

// The energy bandwidth of the pulse: the smallest B >= 0 with
//   integral from -B to B of |U(f)|^2 df >= p E,
// for a share p of the energy E (the workshop shows p = 0.90 and 0.99).
//
// The integral is taken over the spectrum of the entered curve, whose jumps
// are vertical, as the energy is (PulseEnergy): Parseval ties exactly this
// spectrum to E, and a share is a share of the very curve E measures. The
// displayed U(f) comes from the computation times, which turn each jump
// into a ramp of 4e-12 s; that ramp moves about 1e-12 of the energy to
// frequencies near 1e11 Hz and changes the segments beside it by as much.
// B_99 lies where |U|^2 is small, so these 1e-12 move it by up to 6e-9
// relative (measured on random pulses), with E on either times: the pull's
// own effect, not a numerical error, and no property of the signal.
//
// From 0 up to SpectralTail::lowest_frequency() the integral is summed with
// 16-point Gauss-Legendre panels of width 1 / L (L the pulse's length, the
// scale on which |U|^2 oscillates; the rule's error there is far below the
// extended type's precision); above it the closed form of the energy above
// a frequency takes over, so the cost does not grow with B. B is found by
// Newton's method on the monotone cumulative integral (its derivative is
// 2 |U(B)|^2), safeguarded by bisection of a bracket, to the last digits of
// the extended type. Above the switch the bracket grows to where the energy
// above f would meet the target if it fell as 1 / f, Newton starts at the
// root of the power law through the bracket's ends, and a step within a
// panel's width carries the energy above f on by the rule over the step, so
// that the closed form is taken some four times per share instead of some
// thirty. Cost: about 2 ms for both shares of a 20-point pulse with jumps
// on a loaded machine, 4 ms for one of 20 points without.
//
// That frequency grows as 1 / l for the shortest segment l; at most 1024
// panels are summed (some 5 ms), so a segment shorter than about 3 us
// (typed with more than the panel's four decimals) lets the closed form
// start early and lose digits to cancellation: measured 1e-13 relative on
// B for l = 1 ns, 2e-9 for l = 10 ps.

#include "support_points.h"

namespace spektralyse {

inline constexpr long double kBandwidthShareNarrow = 0.90L;
inline constexpr long double kBandwidthShareWide = 0.99L;

// B (Hz) for the share p, 0 < p < 1. 0 for a pulse without energy (fewer
// than two points, or zero everywhere).
long double EnergyBandwidth(const PreparedSignal& signal, long double share);

}  // namespace spektralyse
