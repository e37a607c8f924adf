// One pointer move while a support point is dragged, from the move event to
// the repainted window: a 20-point pulse with jumps, T = 2 s. The
// coefficient table stays closed: open, it covers U(t), so no point can be
// grabbed there. In the same run, the full redraw alone (the view computed
// and drawn into the canvas); the counters give both and their ratio.
//
// Then the same move with the workshop open on each of its pages (page 1
// at N = 200): from the move event to the main window and the workshop's
// page both drawn again. Each run gives the median move beside its target,
// a frame of a 120 Hz screen (8.3 ms), over 60 moves or more.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QSlider>
#include <QTabWidget>
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "application.h"
#include "main_window.h"
#include "no_dialogs.h"
#include "qimage_surface.h"
#include "screen_access.h"
#include "time_plots.h"
#include "twenty_points.h"
#include "view_drawing.h"
#include "window_placement.h"
#include "workshop_page.h"
#include "workshop_window.h"

namespace {

using namespace spektralyse;
using Clock = std::chrono::steady_clock;

constexpr double kFrameTarget = 1.0 / 120.0;  // s
constexpr int kMoves = 60;

class SuitableScreen final : public ScreenAccess {
 public:
  QSize Size() const override { return {1280, 1024}; }
  int LogicalDpiX() const override { return 96; }
  QImage Grab() const override { return {}; }
};

// The benchmarks' twenty points, as an opened file gives them.
std::vector<WrittenPoint> TwentyPoints() {
  std::vector<WrittenPoint> points;
  for (const TypedPoint& point : kTwentyTypedPoints) points.push_back({point.t, point.u, 0});
  return points;
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

void Move(MainWindow& window, QPoint to) {
  QMouseEvent move(QEvent::MouseMove, to, window.mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QApplication::sendEvent(&window, &move);
}

// The workshop's page to keep open during the drag, or none.
enum class OpenWorkshop { kNone, kPartialSums, kSeriesToIntegral, kEnergy };

// The workshop shown on `page`; page 1 at its highest order.
void ShowWorkshopPage(MainWindow& window, OpenWorkshop page) {
  WorkshopWindow& workshop = ShowWorkshop(window.program(), window);
  const int index = static_cast<int>(page) - 1;
  workshop.findChild<QTabWidget*>(QStringLiteral("Werkstatt_Seiten"))->setCurrentIndex(index);
  if (page == OpenWorkshop::kPartialSums) {
    workshop.findChild<QSlider*>(QStringLiteral("Werkstatt_N_Regler"))->setValue(kMaxSeriesOrder);
  }
  QCoreApplication::processEvents();
}

void BM_PointerMove(benchmark::State& state, OpenWorkshop workshop) {
  NoDialogs dialogs;
  const SuitableScreen screen;
  MainWindow window(dialogs, screen);
  Session& session = window.session();
  if (!session.OpenPoints(TwentyPoints()).ok()) std::abort();
  session.ChoosePeriod(0);
  QCoreApplication::processEvents();
  if (workshop != OpenWorkshop::kNone) ShowWorkshopPage(window, workshop);
  // Point 8 (-0.2 s, -0.1 V): its neighbours leave it room both ways.
  const std::vector<CanvasPoint> marks = SupportPointMarks(window.CurrentView());
  const QPoint grab(marks[8].x, marks[8].y);
  QImage canvas(kClientWidth, kClientHeight, QImage::Format_RGB32);
  QImageSurface surface(canvas);

  QMouseEvent press(QEvent::MouseButtonPress, grab, window.mapToGlobal(grab), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&window, &press);
  std::vector<double> move_seconds;
  double redraw_seconds = 0.0;
  long moves = 0;
  SupportPoints before = session.State().points;
  for (auto _ : state) {
    // Up and down by a few pixels: every move changes the point.
    const QPoint to = grab + QPoint(0, (moves % 2 == 0) ? 6 : -6);
    const auto start = Clock::now();
    Move(window, to);
    // The drawings the move asked for, then the windows' repaints they asked for.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    const auto moved = Clock::now();
    DrawView(surface, ComputeView(session.State()));
    const auto redrawn = Clock::now();
    // A press beside the point would time moves that change nothing.
    if (session.State().points == before) std::abort();
    before = session.State().points;
    state.SetIterationTime(Seconds(moved - start));
    move_seconds.push_back(Seconds(moved - start));
    redraw_seconds += Seconds(redrawn - moved);
    ++moves;
  }
  double total = 0.0;
  for (const double seconds : move_seconds) total += seconds;
  std::nth_element(move_seconds.begin(), move_seconds.begin() + moves / 2, move_seconds.end());
  state.counters["move_ms"] = total / moves * 1e3;
  state.counters["median_move_ms"] = move_seconds[moves / 2] * 1e3;
  state.counters["target_ms"] = kFrameTarget * 1e3;
  state.counters["redraw_ms"] = redraw_seconds / moves * 1e3;
  state.counters["ratio"] = total / redraw_seconds;  // target: at most 1.3
}
BENCHMARK_CAPTURE(BM_PointerMove, workshop_closed, OpenWorkshop::kNone)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PointerMove, partial_sums_n200, OpenWorkshop::kPartialSums)
    ->UseManualTime()
    ->Iterations(kMoves)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PointerMove, series_to_integral, OpenWorkshop::kSeriesToIntegral)
    ->UseManualTime()
    ->Iterations(kMoves)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PointerMove, energy, OpenWorkshop::kEnergy)
    ->UseManualTime()
    ->Iterations(kMoves)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  Application application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
