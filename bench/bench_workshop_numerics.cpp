// The workshop's numbers for the twenty-point pulse with jumps at N = 200:
// the coefficients C_0 ... C_200, s_N at 4800 samples (four per pixel column
// of a 1200-pixel period, with the tables kept between frames as the window
// keeps them, and once from scratch), the overshoot and the two energy
// bandwidths.

#include <benchmark/benchmark.h>

#include <vector>

#include "bandwidth.h"
#include "fourier_series.h"
#include "overshoot.h"
#include "partial_sum_samples.h"
#include "periodic_pulse.h"
#include "twenty_points.h"

namespace {

using namespace spektralyse;

constexpr long double kPeriod = 2.5L;
constexpr int kOrder = 200;
constexpr int kSamples = 4800;

PreparedSignal TwentyPointsWithJumps() { return PrepareSignal(TwentyTypedPoints()); }

void BM_Coefficients(benchmark::State& state) {
  const PreparedSignal signal = TwentyPointsWithJumps();
  for (auto _ : state) benchmark::DoNotOptimize(ComputeFourierSeries(signal, kPeriod, kOrder));
}
BENCHMARK(BM_Coefficients)->Unit(benchmark::kMicrosecond);

void BM_PartialSumSamplesPerFrame(benchmark::State& state) {
  const FourierSeries series = ComputeFourierSeries(TwentyPointsWithJumps(), kPeriod, kOrder);
  std::vector<double> samples(kSamples);
  PartialSumSampler sampler;
  for (auto _ : state) {
    sampler.Sample(series, -kPeriod / 2, kPeriod / kSamples, samples);
    benchmark::DoNotOptimize(samples.data());
  }
  state.SetItemsProcessed(state.iterations() * kSamples);
}
BENCHMARK(BM_PartialSumSamplesPerFrame)->Unit(benchmark::kMicrosecond);

void BM_PartialSumSamplesFromScratch(benchmark::State& state) {
  const FourierSeries series = ComputeFourierSeries(TwentyPointsWithJumps(), kPeriod, kOrder);
  std::vector<double> samples(kSamples);
  for (auto _ : state) {
    SamplePartialSum(series, -kPeriod / 2, kPeriod / kSamples, samples);
    benchmark::DoNotOptimize(samples.data());
  }
  state.SetItemsProcessed(state.iterations() * kSamples);
}
BENCHMARK(BM_PartialSumSamplesFromScratch)->Unit(benchmark::kMicrosecond);

void BM_Overshoot(benchmark::State& state) {
  const PreparedSignal signal = TwentyPointsWithJumps();
  const FourierSeries series = ComputeFourierSeries(signal, kPeriod, kOrder);
  const ValueRange range = PeriodicPulseRange(signal, kPeriod);
  for (auto _ : state) benchmark::DoNotOptimize(PartialSumOvershoot(series, range));
}
BENCHMARK(BM_Overshoot)->Unit(benchmark::kMicrosecond);

void BM_EnergyBandwidths(benchmark::State& state) {
  const PreparedSignal signal = TwentyPointsWithJumps();
  for (auto _ : state) {
    benchmark::DoNotOptimize(EnergyBandwidth(signal, kBandwidthShareNarrow));
    benchmark::DoNotOptimize(EnergyBandwidth(signal, kBandwidthShareWide));
  }
}
BENCHMARK(BM_EnergyBandwidths)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
