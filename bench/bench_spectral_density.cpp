// The spectral evaluations of one redraw (1201 density samples and 61 line
// frequencies, shared by the line spectrum and the table), against the cost of one
// extended-precision sine-and-cosine pair. The ratio time per evaluation / (segments x pair) says
// how close the evaluation comes to its floor of trigonometry.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "extended_sincos.h"
#include "presets.h"
#include "spectral_density.h"
#include "twenty_points.h"

namespace {

using namespace spektralyse;

constexpr long double kPi = 3.141592653589793238462643383279502884L;
constexpr int kEvaluationsPerRedraw = 1201 + 61;
constexpr int kPairBatch = 1024;

PreparedSignal Preset11() { return PrepareSignal(PresetPoints(10)); }

PreparedSignal TwentyPointsWithJumps() { return PrepareSignal(TwentyTypedPoints()); }

void RedrawEvaluations(const PreparedSignal& signal) {
  const long double f_max = 5.0L;
  const long double fundamental = 1.0L / 2.0L;
  for (int i = -200; i <= 1000; ++i) {
    benchmark::DoNotOptimize(SpectralDensity(signal, 2.0L * kPi * (i * f_max * 0.001L)));
  }
  for (int n = -10; n <= 50; ++n) {
    benchmark::DoNotOptimize(SpectralDensity(signal, 2.0L * kPi * n * fundamental));
  }
}

std::vector<long double> PairArguments() {
  // Scattered over the range a redraw uses, so quadrants come in no order.
  std::vector<long double> arguments(kPairBatch);
  unsigned state = 12345;
  for (long double& x : arguments) {
    state = state * 1103515245u + 12345u;
    x = -31.0L + 62.0L * static_cast<long double>(state >> 8) / (1u << 24);
  }
  return arguments;
}

template <typename Pair>
void RunPairs(benchmark::State& state, Pair pair) {
  const std::vector<long double> arguments = PairArguments();
  for (auto _ : state) {
    for (long double x : arguments) {
      long double s;
      long double c;
      pair(x, s, c);
      benchmark::DoNotOptimize(s);
      benchmark::DoNotOptimize(c);
    }
  }
  state.SetItemsProcessed(state.iterations() * kPairBatch);
}

// The pair the evaluation uses.
void BM_SinCosPair(benchmark::State& state) { RunPairs(state, ExtendedSinCos); }
BENCHMARK(BM_SinCosPair);

// The C library's pair, for comparison.
void BM_LibcSinCosPair(benchmark::State& state) {
  RunPairs(state, [](long double x, long double& s, long double& c) { sincosl(x, &s, &c); });
}
BENCHMARK(BM_LibcSinCosPair);

void BM_RedrawEvaluations(benchmark::State& state, PreparedSignal (*make)()) {
  const PreparedSignal signal = make();
  for (auto _ : state) RedrawEvaluations(signal);
  state.SetItemsProcessed(state.iterations() * kEvaluationsPerRedraw);
  state.counters["segments"] = signal.count - 1;
}
BENCHMARK_CAPTURE(BM_RedrawEvaluations, preset11_17_points, Preset11)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RedrawEvaluations, twenty_points_with_jumps, TwentyPointsWithJumps)
    ->Unit(benchmark::kMicrosecond);

// Collects the runs so the ratios can be printed after the table.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
      seconds_per_item_[run.benchmark_name()] =
          run.real_accumulated_time / static_cast<double>(run.iterations);
      segments_[run.benchmark_name()] =
          run.counters.count("segments") ? static_cast<double>(run.counters.at("segments")) : 0.0;
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void PrintRatios() const {
    const auto pair = seconds_per_item_.find("BM_SinCosPair");
    const auto libc_pair = seconds_per_item_.find("BM_LibcSinCosPair");
    if (pair == seconds_per_item_.end()) return;
    const double pair_seconds = pair->second / kPairBatch;
    std::printf("\none extended sine-and-cosine pair: %.1f ns", pair_seconds * 1e9);
    if (libc_pair != seconds_per_item_.end()) {
      std::printf(" (the C library's sincosl: %.1f ns)", libc_pair->second / kPairBatch * 1e9);
    }
    std::printf("\n");
    for (const auto& [name, redraw_seconds] : seconds_per_item_) {
      if (name.rfind("BM_RedrawEvaluations", 0) != 0) continue;
      const double per_evaluation = redraw_seconds / kEvaluationsPerRedraw;
      const double segments = segments_.at(name);
      std::printf(
          "%s: %.1f us per redraw, %.1f ns per evaluation, ratio %.2f "
          "(evaluation / (%g segments x pair); target <= 2.5)\n",
          name.c_str(), redraw_seconds * 1e6, per_evaluation * 1e9,
          per_evaluation / (segments * pair_seconds), segments);
    }
  }

 private:
  std::map<std::string, double> seconds_per_item_;
  std::map<std::string, double> segments_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}
