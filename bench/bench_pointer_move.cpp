// One pointer move while a support point is dragged, from the move event to
// the repainted window: a 20-point pulse with jumps, T = 2 s. The
// coefficient table stays closed: open, it covers U(t), so no point can be
// grabbed there. In the same run, the full redraw alone (the view computed
// and drawn into the canvas); the counters give both and their ratio.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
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

namespace {

using namespace spektralyse;
using Clock = std::chrono::steady_clock;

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

void BM_PointerMove(benchmark::State& state) {
  NoDialogs dialogs;
  const SuitableScreen screen;
  MainWindow window(dialogs, screen);
  Session& session = window.session();
  if (!session.OpenPoints(TwentyPoints()).ok()) std::abort();
  session.ChoosePeriod(0);
  QCoreApplication::processEvents();
  // Point 8 (-0.2 s, -0.1 V): its neighbours leave it room both ways.
  const std::vector<CanvasPoint> marks = SupportPointMarks(window.CurrentView());
  const QPoint grab(marks[8].x, marks[8].y);
  QImage canvas(kClientWidth, kClientHeight, QImage::Format_RGB32);
  QImageSurface surface(canvas);

  QMouseEvent press(QEvent::MouseButtonPress, grab, window.mapToGlobal(grab), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&window, &press);
  double move_seconds = 0.0;
  double redraw_seconds = 0.0;
  long moves = 0;
  SupportPoints before = session.State().points;
  for (auto _ : state) {
    // Up and down by a few pixels: every move changes the point.
    const QPoint to = grab + QPoint(0, (moves % 2 == 0) ? 6 : -6);
    const auto start = Clock::now();
    Move(window, to);
    // The drawing the move asked for, then the window's repaint it asked for.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    const auto moved = Clock::now();
    DrawView(surface, ComputeView(session.State()));
    const auto redrawn = Clock::now();
    // A press beside the point would time moves that change nothing.
    if (session.State().points == before) std::abort();
    before = session.State().points;
    state.SetIterationTime(Seconds(moved - start));
    move_seconds += Seconds(moved - start);
    redraw_seconds += Seconds(redrawn - moved);
    ++moves;
  }
  state.counters["move_ms"] = move_seconds / moves * 1e3;
  state.counters["redraw_ms"] = redraw_seconds / moves * 1e3;
  state.counters["ratio"] = move_seconds / redraw_seconds;  // target: at most 1.3
}
BENCHMARK(BM_PointerMove)->UseManualTime()->Unit(benchmark::kMillisecond);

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
