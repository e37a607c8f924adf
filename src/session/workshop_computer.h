#pragma once

// The step from the session's state and the workshop's choices to one page
// of the workshop (WorkshopView). It reads the state and never changes it;
// what it keeps between calls only saves work: the sampler's tables, and
// the last coefficients, bandwidths and curves with the arguments they were
// computed for (a slider through N or T changes neither the pulse nor the
// page's size). A call gives the same view as a fresh computer would.
//
// The window keeps one computer per workshop; the renderer takes one for
// its picture.

#include <vector>

#include "fourier_series.h"
#include "overshoot.h"
#include "partial_sum_samples.h"
#include "session_state.h"
#include "view.h"
#include "workshop_last_result.h"
#include "workshop_view.h"

namespace spektralyse {

class WorkshopComputer {
 public:
  // The density curves of pages 2 and 3 are sampled as the main window's
  // density is (view.h): in double in the browser's build, where the
  // extended type is emulated; they are only drawn, within a pixel either
  // way. The readouts and the lines' heights stay extended.
  explicit WorkshopComputer(SpectrumSampling curves = kBuildSampling) : curves_(curves) {}

  WorkshopView Compute(const SessionState& state, const WorkshopChoices& choices, WorkshopPage page,
                       const WorkshopCanvas& canvas);

 private:
  struct SeriesKey {
    SupportPoints points;
    long double period = 0.0L;
    bool operator==(const SeriesKey&) const = default;
  };
  struct ExtremesKey {
    SeriesKey series;
    int order = 0;
    bool operator==(const ExtremesKey&) const = default;
  };
  struct CurveKey {
    SupportPoints points;
    Axis axis;
    int columns = 0;
    bool operator==(const CurveKey&) const = default;
  };
  struct EnergyFigures {
    long double energy = 0.0L;
    long double duration = 0.0L;
    long double bandwidth_90 = 0.0L;
    long double bandwidth_99 = 0.0L;
  };

  void ComputePartialSums(const SessionState& state, const PreparedSignal& signal,
                          const WorkshopChoices& choices, const WorkshopCanvas& canvas,
                          PartialSumPage& page);
  void ComputeLines(const SessionState& state, const PreparedSignal& signal,
                    const WorkshopChoices& choices, const WorkshopCanvas& canvas, LinePage& page);
  void ComputeEnergy(const SessionState& state, const PreparedSignal& signal,
                     const WorkshopCanvas& canvas, EnergyPage& page);

  SpectrumSampling curves_;
  PartialSumSampler sampler_;
  std::vector<double> samples_;
  // C_0 ... C_200 for the pulse and page 1's period.
  WorkshopLastResult<SeriesKey, FourierSeries> series_;
  WorkshopLastResult<ExtremesKey, PartialSumRange> extremes_;
  WorkshopLastResult<SupportPoints, EnergyFigures> energy_;
  WorkshopLastResult<CurveKey, std::vector<double>> line_density_;
  WorkshopLastResult<CurveKey, std::vector<double>> energy_density_;
};

}  // namespace spektralyse
