#include "view.h"

#include <complex>

#include "coefficient_texts.h"
#include "spectral_density.h"

namespace spektralyse {
namespace {

// The samples lie f_max / 1000 apart.
constexpr long double kSampleStep = 0.001L;
// Stands in for the largest magnitude of an all-zero spectrum, so the
// normalisation never divides by zero. The test is on the value as kept,
// so on the logarithmic scale it also replaces exactly 0 dB.
constexpr long double kZeroSpectrumMax = 1e-10L;

DisplaySettings SettingsOf(const SessionState& state) {
  DisplaySettings settings;
  settings.linear_scale = state.linear_scale;
  settings.f_max = state.f_max;
  settings.f_min = state.f_min;
  settings.period_T = state.period == kNoPeriod ? 1.0L : PeriodOf(state.period);
  settings.fundamental_frequency = 1.0L / settings.period_T;
  settings.t_axis_end = TimeAxisEnd(state.period);
  return settings;
}

// Samples U(f) at f(i) for i = First ... Last, which lie `spacing` apart,
// raising largest to the largest magnitude.
template <int First, int Last, typename FrequencyOf>
void Sample(const PreparedSignal& signal, bool linear_scale, SpectrumSampling sampling,
            FrequencyOf frequency_of, long double spacing, SampledSpectrum<First, Last>& samples,
            long double& largest) {
  std::array<std::complex<long double>, Last - First + 1> densities;
  if (sampling == SpectrumSampling::kDensityInDouble) {
    SpectralDensityOnGridInDouble(signal, First * spacing, spacing, densities);
  } else if (sampling == SpectrumSampling::kOnGrid) {
    SpectralDensityOnGrid(signal, First * spacing, spacing, densities);
  } else {
    for (int i = First; i <= Last; ++i) {
      densities[i - First] = SpectralDensity(signal, AngularFrequency(frequency_of(i)));
    }
  }
  for (int i = First; i <= Last; ++i) {
    // Values integrated in double (all but the area at f = 0, which then
    // loses its last bits, some 1e-16 V*s) are shown in double, which is
    // quick where long double is emulated.
    const ShownSample shown =
        sampling == SpectrumSampling::kDensityInDouble
            ? ShowSpectrum(std::complex<double>(densities[i - First]), linear_scale)
            : ShowSpectrum(densities[i - First], linear_scale);
    samples.shown[i] = shown;
    if (shown.magnitude > largest) largest = shown.magnitude;
  }
}

template <int First, int Last>
void Normalise(SampledSpectrum<First, Last>& samples, bool linear_scale, long double largest) {
  for (int i = First; i <= Last; ++i) {
    samples.normalised[i] = NormalisedMagnitude(samples.shown[i].magnitude, linear_scale, largest);
  }
}

// Where the values are read digit by digit, the arithmetic of a sampling
// that integrates in double is not enough: its extended grid stands in.
SpectrumSampling ExtendedOf(SpectrumSampling sampling) {
  return sampling == SpectrumSampling::kDensityInDouble ? SpectrumSampling::kOnGrid : sampling;
}

// The table's texts for the signal and period it was last filled for: the
// lines of the state's own view where they are those values in extended
// precision, otherwise C_0 ... C_15 on their own.
TableTexts TableOf(const SessionState& state, const HarmonicSamples& view_lines,
                   SpectrumSampling sampling) {
  TableTexts table;
  if (!state.table_source) return table;
  const TableSource& source = *state.table_source;
  const long double period = PeriodOf(source.period);
  const bool current =
      state.period != kNoPeriod && source == TableSource{state.points, state.period};
  const bool lines_serve = current && ExtendedOf(sampling) == sampling;
  SampledSpectrum<0, kTableHarmonics - 1> own;
  if (!lines_serve) {
    const long double spacing = 1.0L / period;
    long double largest = kNoMagnitudeYet;
    Sample(
        PrepareSignal(source.points), true, ExtendedOf(sampling),
        [&](int n) { return n * spacing; }, spacing, own, largest);
  }
  for (int n = 0; n < kTableHarmonics; ++n) {
    const ShownSample& u = lines_serve ? view_lines.shown[n] : own.shown[n];
    table[n] = CoefficientRowTexts(u, period);
  }
  return table;
}

}  // namespace

long double DensitySampleFrequency(const DisplaySettings& settings, int i) {
  return i * settings.f_max * kSampleStep;
}

long double HarmonicFrequency(const DisplaySettings& settings, int n) {
  return n * settings.fundamental_frequency;
}

View ComputeView(const SessionState& state, SpectrumSampling sampling) {
  View view;
  view.plots_shown = state.plots_shown;
  view.period = state.period;
  view.scheme = SchemeOf(state.white_background, state.color_mode);
  view.settings = SettingsOf(state);
  view.signal = PrepareSignal(state.points);
  view.measured = state.measured;
  const DisplaySettings& settings = view.settings;
  const bool linear = settings.linear_scale;

  long double largest = kNoMagnitudeYet;
  Sample(
      view.signal, linear, sampling, [&](int i) { return DensitySampleFrequency(settings, i); },
      settings.f_max * kSampleStep, view.density, largest);
  if (largest == 0.0L) largest = kZeroSpectrumMax;
  Normalise(view.density, linear, largest);
  view.density_max = largest;

  if (state.period != kNoPeriod) {
    Sample(
        view.signal, linear, sampling, [&](int n) { return HarmonicFrequency(settings, n); },
        settings.fundamental_frequency, view.harmonics, largest);
    Normalise(view.harmonics, linear, largest);
  }
  view.line_max = largest;
  view.table = TableOf(state, view.harmonics, sampling);
  return view;
}

}  // namespace spektralyse
