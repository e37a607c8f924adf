// Measured points reduced to at most 20 support points, which must take
// well under half a second for 2,500 samples: the scope export of the file
// tests as it is opened (read, fitted, reduced), and the reduction alone on
// a smooth curve without noise, its slowest kind, since the wedges of
// segments stay open longest there: 2,500 samples, and 50,000 (about the
// most a file of 1 MB holds), which a sleeve thins to at most 2,500
// candidates first. A long record, 10^7 samples of an RC pulse made as they
// are read and never stored, thinned as a stream and reduced, must take at
// most 3 s. And a deep memory's export read as text: a million lines of two
// channels, fed in pieces as a file is read, in megabytes a second.

#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "measured_changes.h"
#include "measured_reader.h"
#include "polyline_reduction.h"
#include "sample_thinning.h"

namespace {

using namespace spektralyse;

std::string ScopeExport() {
  std::ifstream file(SPEKTRALYSE_SCOPE_EXPORT, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

void BM_ScopeExportOpened(benchmark::State& state) {
  const std::string text = ScopeExport();
  for (auto _ : state) {
    const MeasuredRecord record = ReadMeasuredText(text);
    const MeasuredChanges changes =
        ProposeMeasuredChanges(MeasuredSeries{record.columns.at(0).curve, {}, record.samples});
    if (changes.samples != 2500 || !changes.Reduced()) state.SkipWithError("not reduced");
    benchmark::DoNotOptimize(changes.points.data());
  }
}
BENCHMARK(BM_ScopeExportOpened)->Unit(benchmark::kMillisecond);

void BM_SmoothCurveReduced(benchmark::State& state) {
  const auto n = static_cast<int>(state.range(0));
  std::vector<double> t;
  std::vector<double> u;
  for (int k = 0; k < n; ++k) {
    t.push_back(-1.0 + k * (2.0 / n));
    u.push_back(std::exp(-8.0 * t.back() * t.back()) * std::cos(3.0 * t.back()));
  }
  for (auto _ : state) benchmark::DoNotOptimize(ReducePolyline(t, u, 20).deviation);
}
BENCHMARK(BM_SmoothCurveReduced)->Arg(2500)->Arg(50000)->Unit(benchmark::kMillisecond);

// Charged through 0.1 < t < 0.5 with tau = 0.08, then discharged.
double RcPulse(double t) {
  constexpr double kTau = 0.08;
  if (t < 0.1) return 0.0;
  if (t < 0.5) return 1.0 - std::exp(-(t - 0.1) / kTau);
  return (1.0 - std::exp(-0.4 / kTau)) * std::exp(-(t - 0.5) / kTau);
}

void BM_LongRecordThinnedAndReduced(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  for (auto _ : state) {
    SampleThinning thinning;
    for (std::size_t k = 0; k < n; ++k) {
      const double t = static_cast<double>(k) / static_cast<double>(n);
      thinning.Add(t, RcPulse(t));
    }
    const ThinnedCurve curve = thinning.Curve();
    const ReducedPolyline reduced = ReducePolyline(curve, 20);
    if (reduced.deviation > 0.01) state.SkipWithError("not within 1 % of the spread");
    state.counters["candidates"] = static_cast<double>(curve.size());
    state.counters["bound"] = reduced.deviation;
  }
}
BENCHMARK(BM_LongRecordThinnedAndReduced)->Arg(10000000)->Unit(benchmark::kMillisecond);

void BM_DeepMemoryExportRead(benchmark::State& state) {
  const auto n = static_cast<int>(state.range(0));
  std::string text = "X,CH1,CH2,Start,Increment,\nSequence,Volt,Volt,-2e-03,4e-09\n";
  for (int k = 0; k < n; ++k) {
    const double t = k * 4e-9;
    text += std::to_string(k) + (t > 1e-3 && t < 2e-3 ? ",2.50e+00," : ",1.20e-02,") +
            std::to_string(std::sin(t * 3e3)) + ",\n";
  }
  constexpr std::size_t kPiece = 1 << 20;
  for (auto _ : state) {
    MeasuredReader reader;
    for (std::size_t at = 0; at < text.size(); at += kPiece) {
      reader.Feed(std::string_view(text).substr(at, kPiece));
    }
    const MeasuredRecord record = reader.Finish();
    if (record.samples != static_cast<std::size_t>(n)) state.SkipWithError("not read");
    benchmark::DoNotOptimize(record.columns.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_DeepMemoryExportRead)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
