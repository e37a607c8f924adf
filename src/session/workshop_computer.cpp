#include "workshop_computer.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <span>
#include <vector>

#include "bandwidth.h"
#include "color_scheme.h"
#include "overshoot.h"
#include "periodic_pulse.h"
#include "pulse_energy.h"
#include "spectral_density.h"
#include "turns.h"
#include "workshop_columns.h"
#include "workshop_periods.h"

namespace spektralyse {
namespace {

// Page 1's voltage axis reaches this far each way, further only where a
// partial sum or a term does.
constexpr long double kVoltageReach = 1.25L;
// Page 3's frequency axis reaches this far beyond B_99, or this far (Hz)
// for a pulse without energy.
constexpr long double kBeyondWideBandwidth = 1.25L;
constexpr long double kAxisWithoutEnergy = 1.0L;

// The series of order N from the one of order kMaxSeriesOrder: C_n does not
// depend on N.
FourierSeries Truncated(const FourierSeries& full, int order) {
  FourierSeries series = full;
  series.order = order;
  std::fill(series.coefficients.begin() + order + 1, series.coefficients.end(),
            std::complex<long double>());
  return series;
}

// values[k] = C_n e^(j 2 pi n t_k / T) + conj(...) at t_k = first + k step,
// in double: the term is only drawn. The phase is reduced in whole turns
// before the factor 2 pi, so it stays exact for large n t / T.
void SampleTerm(std::complex<long double> c, int n, long double period, long double first,
                long double step, std::span<double> values) {
  if (n == 0) {
    std::fill(values.begin(), values.end(), static_cast<double>(c.real()));
    return;
  }
  const double size = static_cast<double>(2.0L * std::abs(c));
  const double angle = static_cast<double>(std::arg(c));
  for (std::size_t k = 0; k < values.size(); ++k) {
    long double turns = n * (first + static_cast<long double>(k) * step) / period;
    turns -= std::floor(turns);
    values[k] = size * std::cos(static_cast<double>(kTwoPi * turns) + angle);
  }
}

// Widens the axis to the spans' values.
void Include(Axis& axis, const std::vector<ColumnSpan>& spans) {
  for (const ColumnSpan& span : spans) {
    axis.low = std::min<long double>(axis.low, span.low);
    axis.high = std::max<long double>(axis.high, span.high);
  }
}

// |U(f)| at f = first + k * spacing for k = 0 ... count - 1, on the extended
// grid but where `sampling` integrates in double.
std::vector<long double> MagnitudesOnGrid(const PreparedSignal& signal, long double first,
                                          long double spacing, int count,
                                          SpectrumSampling sampling = SpectrumSampling::kOnGrid) {
  std::vector<std::complex<long double>> densities(static_cast<std::size_t>(std::max(count, 0)));
  if (sampling == SpectrumSampling::kDensityInDouble) {
    SpectralDensityOnGridInDouble(signal, first, spacing, densities);
  } else {
    SpectralDensityOnGrid(signal, first, spacing, densities);
  }
  std::vector<long double> magnitudes(densities.size());
  std::transform(densities.begin(), densities.end(), magnitudes.begin(),
                 [](const std::complex<long double>& u) { return std::abs(u); });
  return magnitudes;
}

// |U(f)| at the centres of the columns `first` ... `first` + count - 1.
std::vector<long double> MagnitudesAtColumns(const PreparedSignal& signal, const PlotBox& box,
                                             const Axis& axis, int first, int count,
                                             SpectrumSampling sampling) {
  return MagnitudesOnGrid(signal, ColumnCentre(box, axis, first),
                          (axis.high - axis.low) / box.width, count, sampling);
}

// The largest value, or 1 where all are 0, so an axis always has a span.
// A pulse of a few 1e-4930 V has a top so small that its ticks' powers of
// ten would underflow to 0; it gets the smallest top whose ticks do not.
long double AxisTop(long double largest) {
  constexpr long double kSmallestTop = std::numeric_limits<long double>::min() * 1e30L;
  if (!(largest > 0.0L)) return 1.0L;
  return std::max(largest, kSmallestTop);
}

}  // namespace

WorkshopView WorkshopComputer::Compute(const SessionState& state, const WorkshopChoices& choices,
                                       WorkshopPage page, const WorkshopCanvas& canvas) {
  WorkshopView view;
  view.page = page;
  view.scheme = SchemeOf(state.white_background, state.color_mode);
  view.measured = state.measured;
  view.canvas = canvas;
  view.pulse_ready = PulseReady(state);
  if (!view.pulse_ready) return view;
  const PreparedSignal signal = PrepareSignal(state.points);
  switch (page) {
    case WorkshopPage::kPartialSums:
      ComputePartialSums(state, signal, choices, canvas, view.partial_sums);
      break;
    case WorkshopPage::kSeriesToIntegral:
      ComputeLines(state, signal, choices, canvas, view.lines);
      break;
    case WorkshopPage::kEnergy:
      ComputeEnergy(state, signal, canvas, view.energy);
      break;
  }
  return view;
}

void WorkshopComputer::ComputePartialSums(const SessionState& state, const PreparedSignal& signal,
                                          const WorkshopChoices& choices,
                                          const WorkshopCanvas& canvas, PartialSumPage& page) {
  const long double period = SeriesPeriod(signal, PartialSumPeriod(state, signal));
  const SeriesKey key{state.points, period};
  const FourierSeries& full =
      series_.Get(key, [&] { return ComputeFourierSeries(signal, period, kMaxSeriesOrder); });
  page.order = std::clamp(choices.order, 0, kMaxSeriesOrder);
  const FourierSeries series = Truncated(full, page.order);
  page.period = period;
  page.plot = PartialSumPlot(canvas);
  page.strip = CoefficientStrip(canvas);
  const long double centre = (signal.t[1] + signal.t[signal.count]) / 2.0L;
  page.time = {centre - period / 2.0L, centre + period / 2.0L};

  // Four samples or more per device column, at the centres of their parts.
  const int per_column = SamplesPerColumn(canvas);
  samples_.resize(static_cast<std::size_t>(per_column) * page.plot.width);
  const long double step = period / static_cast<long double>(samples_.size());
  const long double first = page.time.low + step / 2.0L;
  sampler_.Sample(series, first, step, samples_);
  page.sum = ColumnSpans(samples_, per_column);
  const PartialSumRange& extremes =
      extremes_.Get({key, page.order}, [&] { return PartialSumExtremes(series); });
  page.sum_maximum = extremes.maximum;
  page.sum_minimum = extremes.minimum;
  ReachExtremes(page.sum, samples_, per_column, static_cast<double>(page.sum_maximum),
                static_cast<double>(page.sum_minimum));

  page.harmonic = choices.harmonic >= 0 ? std::min(choices.harmonic, kMaxSeriesOrder) : kNoHarmonic;
  if (page.harmonic != kNoHarmonic) {
    page.harmonic_coefficient = full.coefficients[page.harmonic];
    SampleTerm(page.harmonic_coefficient, page.harmonic, period, first, step, samples_);
    page.term = ColumnSpans(samples_, per_column);
  }

  page.voltage = {-kVoltageReach, kVoltageReach};
  Include(page.voltage, page.sum);
  Include(page.voltage, page.term);
  page.pulse.push_back({page.time.low, 0.0L});
  for (int i = 1; i <= signal.count; ++i) page.pulse.push_back({signal.t[i], signal.u[i]});
  page.pulse.push_back({page.time.high, 0.0L});

  for (int n = 0; n <= kMaxSeriesOrder; ++n) {
    page.magnitudes[n] = std::abs(full.coefficients[n]);
    page.largest_magnitude = std::max(page.largest_magnitude, page.magnitudes[n]);
  }
  const long double energy = PulseEnergy(signal);
  page.power = MeanPower(signal, period);
  page.power_share = PartialPowerShare(series, energy);
  page.overshoot =
      OvershootOf(page.sum_maximum, page.sum_minimum, PeriodicPulseRange(signal, period));
}

void WorkshopComputer::ComputeLines(const SessionState& state, const PreparedSignal& signal,
                                    const WorkshopChoices& choices, const WorkshopCanvas& canvas,
                                    LinePage& page) {
  page.plot = SpectrumPlot(canvas);
  page.frequency = {state.f_min, state.f_max};
  page.shortest_period = ShortestLinePeriod(signal);
  page.period = LinePeriod(state, signal, choices);
  page.spacing = 1.0L / page.period;
  page.times_period = choices.lines_times_period;
  page.density = line_density_.Get({state.points, page.frequency, page.plot.width}, [&] {
    const std::vector<long double> magnitudes =
        MagnitudesAtColumns(signal, page.plot, page.frequency, 0, page.plot.width, curves_);
    return std::vector<double>(magnitudes.begin(), magnitudes.end());
  });
  long double largest = 0.0L;
  for (const double magnitude : page.density) largest = std::max<long double>(largest, magnitude);
  // T |C_n| = |U(n / T)| exactly; |C_n| is that over T.
  const int first = static_cast<int>(std::ceil(page.frequency.low * page.period));
  const int last = static_cast<int>(std::floor(page.frequency.high * page.period));
  const std::vector<long double> magnitudes =
      MagnitudesOnGrid(signal, first / page.period, page.spacing, last - first + 1);
  page.lines.reserve(magnitudes.size());
  for (int n = first; n <= last; ++n) {
    const long double f = n / page.period;
    const long double magnitude = magnitudes[static_cast<std::size_t>(n - first)];
    const long double height = page.times_period ? magnitude : magnitude / page.period;
    page.lines.push_back({f, height});
    largest = std::max(largest, height);
  }
  page.magnitude = {0.0L, AxisTop(largest)};
}

void WorkshopComputer::ComputeEnergy(const SessionState& state, const PreparedSignal& signal,
                                     const WorkshopCanvas& canvas, EnergyPage& page) {
  const EnergyFigures& figures = energy_.Get(state.points, [&] {
    return EnergyFigures{PulseEnergy(signal), PulseDuration(signal),
                         EnergyBandwidth(signal, kBandwidthShareNarrow),
                         EnergyBandwidth(signal, kBandwidthShareWide)};
  });
  page.energy = figures.energy;
  page.duration = figures.duration;
  page.bandwidth_90 = figures.bandwidth_90;
  page.bandwidth_99 = figures.bandwidth_99;
  page.plot = SpectrumPlot(canvas);
  const long double reach = figures.bandwidth_99 > 0.0L
                                ? kBeyondWideBandwidth * figures.bandwidth_99
                                : kAxisWithoutEnergy;
  page.frequency = {-reach, reach};
  page.energy_density = energy_density_.Get({state.points, page.frequency, page.plot.width}, [&] {
    // |U(-f)| = |U(f)| for a real pulse, and the columns lie symmetric about
    // f = 0: each value serves a column and its mirror.
    const int columns = page.plot.width;
    const std::vector<long double> magnitudes =
        MagnitudesAtColumns(signal, page.plot, page.frequency, columns / 2, columns - columns / 2,
                            curves_);
    std::vector<double> density(static_cast<std::size_t>(columns));
    for (int c = columns / 2; c < columns; ++c) {
      const long double u = magnitudes[static_cast<std::size_t>(c - columns / 2)];
      density[c] = static_cast<double>(u * u);
      density[columns - 1 - c] = density[c];
    }
    return density;
  });
  long double largest = 0.0L;
  for (const double value : page.energy_density) largest = std::max<long double>(largest, value);
  page.density = {0.0L, AxisTop(largest)};
}

}  // namespace spektralyse
