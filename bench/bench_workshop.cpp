// The workshop's redraw of each page (its view computed, then drawn) into a
// QImage of 1200 x 800 device pixels, for the twenty-point pulse with jumps
// at N = 200, T = 2.5 s on page 1, T about 200 s on page 2 (1201 lines up to
// 5 Hz, the most the page draws) and f_max = 5 Hz.
//
// Each page is timed twice:
// - frame: what its own control asks for while the pulse stays: page 1 a
//   step of N (199, 200, 199, ...), page 2 a step of T as the animation
//   makes it, page 3 a change of width (a window being resized); the
//   workshop keeps its computer, so what depends on the pulse alone is not
//   computed again;
// - new_pulse: the first frame after the pulse changed: a fresh computer.
// In the same run, after the redraws, it times the same frames' evaluations
// alone, through the core's functions: the C_n (new pulse), the samples of s_N
// and its maximum and power share (page 1); U(n / T) for the lines and
// |U(f)| per column (new pulse) (page 2); |U(f)|^2 per column and the
// energy, duration and both bandwidths (new pulse) (page 3). The reported
// time is the redraw; the counters give both and their ratio.

#include <benchmark/benchmark.h>

#include <QImage>
#include <chrono>
#include <complex>
#include <optional>
#include <vector>

#include "bandwidth.h"
#include "fourier_series.h"
#include "overshoot.h"
#include "partial_sum_samples.h"
#include "pulse_energy.h"
#include "qimage_surface.h"
#include "session.h"
#include "spectral_density.h"
#include "twenty_points.h"
#include "workshop_computer.h"
#include "workshop_drawing.h"

namespace {

using namespace spektralyse;
using Clock = std::chrono::steady_clock;

constexpr WorkshopCanvas kCanvas{1200, 800, 1.0};
constexpr int kOrder = 200;
constexpr int kPeriod2500ms = 1;  // item of the period list

SessionState TwentyPointState() {
  Session session;
  session.SetCountFromText("20");
  for (int k = 1; k <= 20; ++k) {
    session.SetTimeFromText(k, kTwentyTypedPoints[k - 1].t);
    session.SetVoltageFromText(k, kTwentyTypedPoints[k - 1].u);
  }
  session.Compute();
  session.ChoosePeriod(kPeriod2500ms);
  return session.State();
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The frame k: what the page's own control changes.
struct Frame {
  WorkshopChoices choices;
  WorkshopCanvas canvas = kCanvas;
};

Frame FrameOf(WorkshopPage page, long long k) {
  Frame frame;
  frame.choices.order = kOrder;
  frame.choices.line_period = kLongestLinePeriod;
  const bool odd = k % 2 != 0;
  switch (page) {
    case WorkshopPage::kPartialSums:
      frame.choices.order = kOrder - (odd ? 1 : 0);
      break;
    case WorkshopPage::kSeriesToIntegral:
      frame.choices.line_period = kLongestLinePeriod - (odd ? 0.5L : 0.0L);
      break;
    case WorkshopPage::kEnergy:
      frame.canvas.width = kCanvas.width - (odd ? 1 : 0);
      break;
  }
  return frame;
}

// The evaluations of one frame through the core's functions alone.
class Evaluations {
 public:
  explicit Evaluations(const SessionState& state)
      : state_(state), signal_(PrepareSignal(state.points)) {
    for (int order : {kOrder - 1, kOrder}) {
      series_[kOrder - order] = ComputeFourierSeries(signal_, 2.5L, order);
    }
  }

  double Run(WorkshopPage page, const Frame& frame, bool new_pulse) {
    long double sink = 0.0L;
    switch (page) {
      case WorkshopPage::kPartialSums:
        sink += PartialSums(frame, new_pulse);
        break;
      case WorkshopPage::kSeriesToIntegral:
        sink += Lines(frame, new_pulse);
        break;
      case WorkshopPage::kEnergy:
        sink += Energy(frame, new_pulse);
        break;
    }
    benchmark::DoNotOptimize(sink);
    return static_cast<double>(sink);
  }

 private:
  long double PartialSums(const Frame& frame, bool new_pulse) {
    const int order = frame.choices.order;
    std::optional<FourierSeries> fresh;
    if (new_pulse) fresh = ComputeFourierSeries(signal_, 2.5L, order);
    const FourierSeries& series = fresh ? *fresh : series_[kOrder - order];
    const int width = PartialSumPlot(frame.canvas).width;
    samples_.resize(static_cast<std::size_t>(SamplesPerColumn(frame.canvas)) * width);
    const long double step = 2.5L / samples_.size();
    if (new_pulse) {
      PartialSumSampler().Sample(series, -1.25L, step, samples_);
    } else {
      sampler_.Sample(series, -1.25L, step, samples_);
    }
    return samples_[0] + PartialSumMaximum(series) +
           PartialPowerShare(series, PulseEnergy(signal_));
  }

  long double Lines(const Frame& frame, bool new_pulse) {
    const long double period = *frame.choices.line_period;
    const int first = static_cast<int>(std::ceil(state_.f_min * period));
    const int last = static_cast<int>(std::floor(state_.f_max * period));
    long double sink = 0.0L;
    for (const auto& u : OnGrid(first / period, 1.0L / period, last - first + 1)) {
      sink += std::abs(u);
    }
    if (new_pulse) {
      const PlotBox plot = SpectrumPlot(frame.canvas);
      const Axis axis{state_.f_min, state_.f_max};
      for (const auto& u :
           OnGrid(ColumnCentre(plot, axis, 0), (axis.high - axis.low) / plot.width, plot.width)) {
        sink += std::abs(u);
      }
    }
    return sink;
  }

  long double Energy(const Frame& frame, bool new_pulse) {
    long double sink = 0.0L;
    if (new_pulse) {
      bandwidth_ = EnergyBandwidth(signal_, kBandwidthShareWide);
      sink += PulseEnergy(signal_) + PulseDuration(signal_) + bandwidth_ +
              EnergyBandwidth(signal_, kBandwidthShareNarrow);
    } else if (bandwidth_ == 0.0L) {
      bandwidth_ = EnergyBandwidth(signal_, kBandwidthShareWide);
    }
    // Half the columns: |U(-f)| = |U(f)|, as the page uses it.
    const PlotBox plot = SpectrumPlot(frame.canvas);
    const Axis axis{-1.25L * bandwidth_, 1.25L * bandwidth_};
    for (const auto& u : OnGrid(ColumnCentre(plot, axis, plot.width / 2),
                                (axis.high - axis.low) / plot.width, plot.width - plot.width / 2)) {
      sink += std::norm(u);
    }
    return sink;
  }

  // U(f) at first + k * spacing, k = 0 ... count - 1, as the pages take it.
  const std::vector<std::complex<long double>>& OnGrid(long double first, long double spacing,
                                                       int count) {
    densities_.resize(static_cast<std::size_t>(count));
    SpectralDensityOnGrid(signal_, first, spacing, densities_);
    return densities_;
  }

  const SessionState& state_;
  PreparedSignal signal_;
  FourierSeries series_[2];
  PartialSumSampler sampler_;
  std::vector<double> samples_;
  std::vector<std::complex<long double>> densities_;
  long double bandwidth_ = 0.0L;
};

void BM_WorkshopRedraw(benchmark::State& state, WorkshopPage page, bool new_pulse) {
  const SessionState session = TwentyPointState();
  QImage image(kCanvas.width, kCanvas.height, QImage::Format_RGB32);
  image.setDevicePixelRatio(1.0);
  // The window keeps one surface and one computer for its life, as here.
  QImageSurface surface(image);
  WorkshopComputer kept;
  Evaluations evaluations(session);
  // The first frame fills what the frames keep.
  DrawWorkshopView(surface, kept.Compute(session, FrameOf(page, 1).choices, page, kCanvas));
  evaluations.Run(page, FrameOf(page, 1), false);

  double redraw_seconds = 0.0;
  long long k = 0;
  for (auto _ : state) {
    const Frame frame = FrameOf(page, k++);
    const auto start = Clock::now();
    if (new_pulse) {
      WorkshopComputer fresh;
      DrawWorkshopView(surface, fresh.Compute(session, frame.choices, page, frame.canvas));
    } else {
      DrawWorkshopView(surface, kept.Compute(session, frame.choices, page, frame.canvas));
    }
    const auto redrawn = Clock::now();
    state.SetIterationTime(Seconds(redrawn - start));
    redraw_seconds += Seconds(redrawn - start);
  }
  // The same frames again, evaluations alone: run apart from the redraws,
  // so that neither finds its tables pushed out of the caches by the other.
  const auto start = Clock::now();
  for (long long j = 0; j < k; ++j) evaluations.Run(page, FrameOf(page, j), new_pulse);
  const double evaluation_seconds = Seconds(Clock::now() - start);
  const double runs = static_cast<double>(state.iterations());
  state.counters["redraw_ms"] = redraw_seconds / runs * 1e3;
  state.counters["evaluations_ms"] = evaluation_seconds / runs * 1e3;
  state.counters["ratio"] = redraw_seconds / evaluation_seconds;
  state.counters["frame_share"] = redraw_seconds / runs * 60.0;  // of a 60 Hz frame
}

BENCHMARK_CAPTURE(BM_WorkshopRedraw, partial_sums_frame, WorkshopPage::kPartialSums, false)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WorkshopRedraw, partial_sums_new_pulse, WorkshopPage::kPartialSums, true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WorkshopRedraw, series_to_integral_frame, WorkshopPage::kSeriesToIntegral,
                  false)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WorkshopRedraw, series_to_integral_new_pulse, WorkshopPage::kSeriesToIntegral,
                  true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WorkshopRedraw, energy_frame, WorkshopPage::kEnergy, false)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WorkshopRedraw, energy_new_pulse, WorkshopPage::kEnergy, true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
