#include "workshop_readouts.h"

#include "bandwidth.h"
#include "fourier_series.h"
#include "overshoot.h"
#include "periodic_pulse.h"
#include "pulse_energy.h"
#include "view_choices.h"

namespace spektralyse {

WorkshopReadouts ComputeWorkshopReadouts(const SessionState& state, int order) {
  const PreparedSignal signal = PrepareSignal(state.points);
  WorkshopReadouts readouts;
  readouts.energy = PulseEnergy(signal);
  readouts.duration = PulseDuration(signal);
  readouts.bandwidth_90 = EnergyBandwidth(signal, kBandwidthShareNarrow);
  readouts.bandwidth_99 = EnergyBandwidth(signal, kBandwidthShareWide);
  readouts.measured = state.measured;
  if (state.period == kNoPeriod) return readouts;
  const long double period = PeriodOf(state.period);
  readouts.period = period;
  const FourierSeries series = ComputeFourierSeries(signal, period, order);
  readouts.periodic = true;
  readouts.power = MeanPower(signal, period);
  readouts.partial_power_fraction = PartialPowerShare(series, readouts.energy);
  const Overshoot overshoot = PartialSumOvershoot(series, PeriodicPulseRange(signal, period));
  readouts.overshoot_percent = overshoot.Larger();
  readouts.overshoot_above_percent = overshoot.above;
  readouts.overshoot_below_percent = overshoot.below;
  return readouts;
}

}  // namespace spektralyse
