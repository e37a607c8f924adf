// One full redraw of the plots into a QImage of the window's client area
// (1018 x 714): the 17-point preset, T = 2 s, f_max = 5 Hz, linear scale.
// The redraw is the whole step from the state: the view computed, then
// drawn. In the same run it times the floor of that work: the same
// polylines drawn with QPainter alone plus the spectral evaluations alone
// (1201 density samples and 61 line frequencies). The reported time is the
// redraw; the counters give both figures and their ratio.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <chrono>
#include <vector>

#include "presets.h"
#include "qimage_surface.h"
#include "recording_surface.h"
#include "shown_spectrum.h"
#include "spectral_density.h"
#include "view.h"
#include "view_drawing.h"

namespace {

using namespace spektralyse;
using Clock = std::chrono::steady_clock;

constexpr int kClientWidth = 1018;
constexpr int kClientHeight = 714;
constexpr int kPreset17Points = 10;
constexpr int kPeriod2s = 0;
constexpr long double kTwoPi = 6.283185307179586476925286766559005768L;

struct Scene {
  SessionState state;

  Scene() {
    state.points = PresetPoints(kPreset17Points);
    state.period = kPeriod2s;
    state.plots_shown = true;
  }

  void Redraw(DrawingSurface& surface) const { DrawView(surface, ComputeView(state)); }
};

struct Polyline {
  std::vector<QPoint> points;
  Color color = 0;
  int width = 1;
};

// The curves of a redraw as the drawing issues them: every run of more than
// two LineTo after a MoveTo (the circles on the time curve do not break it).
std::vector<Polyline> CurvesOf(const RecordingSurface& recording) {
  std::vector<Polyline> curves;
  Polyline current;
  const auto finish = [&] {
    if (current.points.size() > 3) curves.push_back(current);
    current = Polyline{};
  };
  for (const DrawCall& call : recording.Calls()) {
    if (call.kind == DrawKind::kMoveTo) {
      finish();
      current.points.push_back(QPoint(call.x1, call.y1));
    } else if (call.kind == DrawKind::kLineTo) {
      current.points.push_back(QPoint(call.x2, call.y2));
      current.color = call.state.pen_color;
      current.width = call.state.pen_width;
    }
  }
  finish();
  return curves;
}

// The floor: the evaluations and the curves, nothing else.
class Floor {
 public:
  explicit Floor(const Scene& scene)
      : signal_(PrepareSignal(scene.state.points)), settings_(ComputeView(scene.state).settings) {
    RecordingSurface recording;
    scene.Redraw(recording);
    curves_ = CurvesOf(recording);
  }

  void EvaluateSpectra() const {
    long double sink = 0.0L;
    for (int i = -200; i <= 1000; ++i) sink += Evaluate(i * settings_.f_max * 0.001L);
    for (int n = -10; n <= 50; ++n) sink += Evaluate(n * settings_.fundamental_frequency);
    benchmark::DoNotOptimize(sink);
  }

  void DrawCurves(QPainter& painter) const {
    for (const Polyline& curve : curves_) {
      painter.setPen(QPen(QColor(RedOf(curve.color), GreenOf(curve.color), BlueOf(curve.color)),
                          curve.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      painter.drawPolyline(curve.points.data(), static_cast<int>(curve.points.size()));
    }
  }

  std::size_t CurveCount() const { return curves_.size(); }

 private:
  long double Evaluate(long double f) const {
    return ShowSpectrum(SpectralDensity(signal_, kTwoPi * f), settings_.linear_scale).magnitude;
  }

  PreparedSignal signal_;
  DisplaySettings settings_;
  std::vector<Polyline> curves_;
};

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

void BM_FullRedraw(benchmark::State& state) {
  Scene scene;
  QImage canvas(kClientWidth, kClientHeight, QImage::Format_RGB32);
  canvas.setDevicePixelRatio(1.0);
  QImage floor_canvas = canvas.copy();
  // The window keeps one surface for its whole life, as it does here.
  QImageSurface surface(canvas);
  const Floor floor(scene);
  QPainter floor_painter(&floor_canvas);

  double redraw_seconds = 0.0;
  double evaluation_seconds = 0.0;
  double curve_seconds = 0.0;
  for (auto _ : state) {
    const auto start = Clock::now();
    scene.Redraw(surface);
    const auto redrawn = Clock::now();
    floor.EvaluateSpectra();
    const auto evaluated = Clock::now();
    floor.DrawCurves(floor_painter);
    const auto drawn = Clock::now();
    state.SetIterationTime(Seconds(redrawn - start));
    redraw_seconds += Seconds(redrawn - start);
    evaluation_seconds += Seconds(evaluated - redrawn);
    curve_seconds += Seconds(drawn - evaluated);
  }
  const double runs = static_cast<double>(state.iterations());
  const double floor_seconds = evaluation_seconds + curve_seconds;
  state.counters["redraw_ms"] = redraw_seconds / runs * 1e3;
  state.counters["floor_ms"] = floor_seconds / runs * 1e3;
  state.counters["evaluations_ms"] = evaluation_seconds / runs * 1e3;
  state.counters["polylines_ms"] = curve_seconds / runs * 1e3;
  state.counters["ratio"] = redraw_seconds / floor_seconds;
  state.counters["frame_share"] = redraw_seconds / runs * 60.0;  // of a 60 Hz frame
  state.counters["curves"] = static_cast<double>(floor.CurveCount());
}
BENCHMARK(BM_FullRedraw)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
