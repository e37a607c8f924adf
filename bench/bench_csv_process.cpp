// spektralyse-render --csv as a whole process, as a user or a script waits
// for it: preset 3 (a 0.5 s rectangle) with T = 4 s, the numbers of 1201
// density samples and 61 coefficients written to a file. In the same run,
// turn about, a numpy script of the same closed form, vectorised over all
// frequencies (numpy_spectrum.py beside this file), writes the same table.
// Counters: the median wall times and their ratio, numpy / renderer.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <cstdlib>
#include <string>
#include <vector>

#include "process_timing.h"

namespace {

using namespace spektralyse::bench;

// Preset 3 of the renderer, typed out for the script.
constexpr const char* kPreset3Points = "--points=-0.25:0,-0.25:1,0.25:1,0.25:0";

bool NumpyAvailable() {
  const std::string check = std::string(SPEKTRALYSE_PYTHON) + " -c 'import numpy' 2>/dev/null";
  return std::system(check.c_str()) == 0;
}

void BM_CsvAgainstNumpy(benchmark::State& state) {
  if (!NumpyAvailable()) {
    state.SkipWithError("python3-numpy is not installed");
    return;
  }
  QTemporaryDir folder;
  const std::string ours = folder.filePath(QStringLiteral("render.csv")).toStdString();
  const std::string theirs = folder.filePath(QStringLiteral("numpy.csv")).toStdString();
  const std::vector<std::string> render = {
      SPEKTRALYSE_RENDER, "--preset", "3", "--period", "4", "--csv", ours};
  const std::vector<std::string> numpy = {SPEKTRALYSE_PYTHON,
                                          SPEKTRALYSE_NUMPY_SCRIPT,
                                          kPreset3Points,
                                          "--period",
                                          "4",
                                          "--csv",
                                          theirs};
  std::vector<double> render_seconds;
  std::vector<double> numpy_seconds;
  bool render_first = true;
  for (auto _ : state) {
    // In turn, each first every other round, so neither always follows the other.
    for (int k = 0; k < 2; ++k) {
      if ((k == 0) == render_first) {
        const double seconds = RunProcess(render).seconds;
        render_seconds.push_back(seconds);
        state.SetIterationTime(seconds);
      } else {
        numpy_seconds.push_back(RunProcess(numpy).seconds);
      }
    }
    render_first = !render_first;
  }
  state.counters["render_ms"] = Median(render_seconds) * 1e3;
  state.counters["numpy_ms"] = Median(numpy_seconds) * 1e3;
  state.counters["ratio"] = Median(numpy_seconds) / Median(render_seconds);
}
BENCHMARK(BM_CsvAgainstNumpy)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
  // A platform that does not exist: the renderer must need none for numbers.
  setenv("QT_QPA_PLATFORM", "nonexistent", 1);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
