// Start-up time of the program: from process start to the first complete
// drawing on the screen (the goal: within 50 ms), against a minimal Qt
// Widgets window of the same size started the same way (a child process of
// this benchmark on the offscreen platform, ending as soon as its window has
// been painted), and against the same window with one label. Counters: the
// median times, their ratios, the ratio of the mean times, and the peak
// memory of the program and of the empty window.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QWidget>
#include <array>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "application.h"
#include "main_window.h"
#include "no_dialogs.h"
#include "process_timing.h"
#include "screen_access.h"
#include "window_placement.h"

namespace {

using namespace spektralyse::bench;

using spektralyse::NoDialogs;

// The offscreen platform's screen is 800 x 600, which would stop the
// start-up at its screen hint; the benchmark stands in a suitable screen.
class SuitableScreen final : public spektralyse::ScreenAccess {
 public:
  QSize Size() const override { return {1280, 1024}; }
  int LogicalDpiX() const override { return 96; }
  QImage Grab() const override { return {}; }
};

// Ends the process right after the watched window's first paint.
class ExitAfterFirstPaint final : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow()) {
      QMetaObject::invokeMethod(
          qApp, [] { std::_Exit(0); }, Qt::QueuedConnection);
    }
    return false;
  }
};

// The program, started as its main() starts it.
int RunProgram(int& argc, char** argv) {
  spektralyse::Application application(argc, argv);

  ExitAfterFirstPaint exit_after_paint;
  NoDialogs dialogs;
  SuitableScreen screen;
  // Watching the whole application, from before the window exists.
  application.installEventFilter(&exit_after_paint);
  spektralyse::MainWindow window(dialogs, screen);
  return QApplication::exec();
}

// The baselines: a plain Qt Widgets window of the same size, empty or with
// one line of text, so that it pays Qt's font set-up as every window with
// text does.
int RunBaseline(int& argc, char** argv, bool with_label) {
  QApplication application(argc, argv);
  ExitAfterFirstPaint exit_after_paint;
  QWidget window;
  window.setFixedSize(spektralyse::kClientWidth, spektralyse::kClientHeight);
  if (with_label) new QLabel(QStringLiteral("SPEKTRALYSE"), &window);
  window.installEventFilter(&exit_after_paint);
  window.show();
  return QApplication::exec();
}

int RunChild(int& argc, char** argv, const char* which) {
  if (std::strcmp(which, "spektralyse") == 0) return RunProgram(argc, argv);
  return RunBaseline(argc, argv, std::strcmp(which, "label") == 0);
}

ProcessRun SpawnChild(const char* which) {
  return RunProcess({"/proc/self/exe", std::string("--child=") + which});
}

// The headline figures are medians; the means are reported beside.
void BM_StartupToFirstDrawing(benchmark::State& state) {
  constexpr std::array<const char*, 3> kKinds = {"minimal", "label", "spektralyse"};
  std::array<std::vector<double>, 3> seconds;
  double program_peak = 0.0, minimal_peak = 0.0;
  std::size_t turn = 0;
  for (auto _ : state) {
    // The three start in turn, each first in every third round, so that
    // none always follows the same one.
    for (std::size_t k = 0; k < kKinds.size(); ++k) {
      const std::size_t kind = (turn + k) % kKinds.size();
      const ProcessRun run = SpawnChild(kKinds[kind]);
      seconds[kind].push_back(run.seconds);
      if (kind == 2) {
        state.SetIterationTime(run.seconds);
        program_peak = std::max(program_peak, run.peak_mib);
      }
      if (kind == 0) minimal_peak = std::max(minimal_peak, run.peak_mib);
    }
    ++turn;
  }
  const auto& [minimal, label, program] = seconds;
  state.counters["program_ms"] = Median(program) * 1e3;
  state.counters["minimal_window_ms"] = Median(minimal) * 1e3;
  state.counters["label_window_ms"] = Median(label) * 1e3;
  state.counters["ratio"] = Median(program) / Median(minimal);
  state.counters["ratio_to_label_window"] = Median(program) / Median(label);
  state.counters["ratio_of_means"] = Mean(program) / Mean(minimal);
  state.counters["program_peak_MiB"] = program_peak;
  state.counters["minimal_peak_MiB"] = minimal_peak;
}
BENCHMARK(BM_StartupToFirstDrawing)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strncmp(argv[1], "--child=", 8) == 0) {
    return RunChild(argc, argv, argv[1] + 8);
  }
  // Both children draw on the offscreen platform, so the figures do not
  // depend on an X server being there.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
