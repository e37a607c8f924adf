// Measured points reduced to at most 20 support points, which must take
// well under half a second for 2,500 samples: the scope export of the file
// tests as it is opened (read, fitted, reduced), and the reduction alone on
// a smooth curve without noise, its slowest kind, since the wedges of
// segments stay open longest there: 2,500 samples, and 50,000 (about the
// most a file of 1 MB holds), where the vertices are every 20th sample.

#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "measured_changes.h"
#include "measured_points.h"
#include "polyline_reduction.h"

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
    const MeasuredPoints measured = ParseMeasuredPoints(text);
    const MeasuredChanges changes = ProposeMeasuredChanges(measured.points);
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

}  // namespace

BENCHMARK_MAIN();
