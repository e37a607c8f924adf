// The workshop's pages computed from the session's state: their numbers are
// the core's functions of the pulse, the columns of the partial sum hold its
// exact maximum and the curve at every sample, the lines stand on
// |U(n / T)|, and a computer that kept its last results gives what a fresh
// one gives.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "bandwidth.h"
#include "fourier_series.h"
#include "overshoot.h"
#include "periodic_pulse.h"
#include "presets.h"
#include "pulse_energy.h"
#include "session.h"
#include "spectral_density.h"
#include "view_choices.h"
#include "workshop_columns.h"
#include "workshop_computer.h"

namespace spektralyse {
namespace {

constexpr int kTriangle = 9;   // preset 10: no jumps
constexpr int kRectangle = 1;  // preset 2: jumps at -0.5 s and 0.5 s
constexpr int kPeriod3s = 2;   // item of the period list
constexpr int kPeriod10s = 8;
constexpr WorkshopCanvas kCanvas{900, 520, 1.0};

// Twenty points with five jumps, the workshop's hardest pulse.
const char* const kTwentyPoints[][2] = {
    {"-0.95", "0"},   {"-0.8", "0.3"},  {"-0.8", "-0.7"}, {"-0.61", "-0.2"}, {"-0.5", "0.5"},
    {"-0.5", "0.9"},  {"-0.33", "0.4"}, {"-0.2", "-0.1"}, {"-0.05", "-0.6"}, {"0.1", "0.2"},
    {"0.1", "1"},     {"0.22", "0.75"}, {"0.37", "0.3"},  {"0.5", "0.1"},    {"0.5", "-0.4"},
    {"0.63", "-0.2"}, {"0.7", "0.05"},  {"0.8", "0.6"},   {"0.8", "0.25"},   {"0.9", "0"}};

void TypeTwentyPoints(Session& session) {
  ASSERT_TRUE(session.SetCountFromText("20").accepted());
  for (int k = 1; k <= 20; ++k) {
    ASSERT_TRUE(session.SetTimeFromText(k, kTwentyPoints[k - 1][0]).accepted());
    ASSERT_TRUE(session.SetVoltageFromText(k, kTwentyPoints[k - 1][1]).accepted());
  }
  ASSERT_TRUE(session.Compute().ok());
}

class WorkshopViewTest : public ::testing::Test {
 protected:
  WorkshopView Compute(WorkshopPage page, const WorkshopCanvas& canvas = kCanvas) {
    return computer_.Compute(session_.State(), choices_, page, canvas);
  }
  PreparedSignal Signal() const { return PrepareSignal(session_.State().points); }

  Session session_;
  WorkshopChoices choices_;
  WorkshopComputer computer_;
};

// Power, its share in s_N and the overshoot are the core's, for the main
// window's period or, while none is chosen, 4 s: the smallest listed period
// at least twice the pulse's length (1.85 s).
TEST_F(WorkshopViewTest, PartialSumReadoutsAreTheCoresNumbers) {
  TypeTwentyPoints(session_);
  for (const int period : {kNoPeriod, kPeriod3s, kPeriod10s}) {
    if (period != kNoPeriod) session_.ChoosePeriod(period);
    const long double t = period == kNoPeriod ? 4.0L : PeriodOf(period);
    for (const int order : {0, 1, 17, 200}) {
      choices_.order = order;
      const PartialSumPage page = Compute(WorkshopPage::kPartialSums).partial_sums;
      const PreparedSignal signal = Signal();
      const FourierSeries series = ComputeFourierSeries(signal, t, order);
      EXPECT_EQ(page.period, t);
      EXPECT_EQ(page.power, MeanPower(signal, t));
      EXPECT_EQ(page.power_share, PartialPowerShare(series, PulseEnergy(signal)));
      EXPECT_EQ(page.sum_maximum, PartialSumMaximum(series));
      EXPECT_EQ(page.sum_minimum, PartialSumMinimum(series));
      const Overshoot overshoot = PartialSumOvershoot(series, PeriodicPulseRange(signal, t));
      EXPECT_EQ(page.overshoot.above, overshoot.above);
      EXPECT_EQ(page.overshoot.below, overshoot.below);
      for (int n = 0; n <= kMaxSeriesOrder; ++n) {
        EXPECT_EQ(page.magnitudes[n], std::abs(ComputeFourierSeries(signal, t, n).coefficients[n]));
      }
    }
  }
}

// Without a chosen period, page 1 takes the smallest listed period at least
// twice the pulse's length (10 s, the longest, for a pulse longer than 5 s),
// so every preset shows its pulse with a gap after it: s_N is no flat line.
TEST_F(WorkshopViewTest, WithoutAPeriodEveryPresetShowsItsPulseWithAGap) {
  for (int preset = 0; preset < kPresetCount; ++preset) {
    session_.LoadPreset(preset);
    ASSERT_EQ(session_.State().period, kNoPeriod);
    const PartialSumPage page = Compute(WorkshopPage::kPartialSums).partial_sums;
    const long double length = PulseLength(Signal());
    long double expected = PeriodOf(kPeriodChoiceCount - 1);
    for (int choice = kPeriodChoiceCount - 1; choice >= 0; --choice) {
      if (PeriodOf(choice) >= 2.0L * length) expected = PeriodOf(choice);
    }
    EXPECT_EQ(page.period, expected) << "preset " << preset + 1;
    EXPECT_GE(page.period, std::min(2.0L * length, 10.0L)) << "preset " << preset + 1;
    // With the gap at 0 V, s_N swings over most of the way from 0 V to the
    // pulse's extremes (a gapless rectangle would be a flat line).
    const PreparedSignal signal = Signal();
    long double low = 0.0L;
    long double high = 0.0L;
    for (int i = 1; i <= signal.count; ++i) {
      low = std::min(low, signal.u[i]);
      high = std::max(high, signal.u[i]);
    }
    EXPECT_GT(page.sum_maximum - page.sum_minimum, 0.5L * (high - low)) << "preset " << preset + 1;
  }
}

// The columns cover one period centred on the pulse; the greatest column
// reaches the exact maximum, the least the exact minimum, and each column's span holds s_N at its
// four samples (or more on a denser screen).
TEST_F(WorkshopViewTest, ColumnsHoldTheSumAndItsExactExtremes) {
  TypeTwentyPoints(session_);
  session_.ChoosePeriod(kPeriod3s);
  for (const double ratio : {1.0, 2.0}) {
    for (const int order : {3, 64, 200}) {
      choices_.order = order;
      const WorkshopCanvas canvas{900, 520, ratio};
      const PartialSumPage page = Compute(WorkshopPage::kPartialSums, canvas).partial_sums;
      ASSERT_EQ(page.sum.size(), static_cast<std::size_t>(page.plot.width));
      EXPECT_NEAR(static_cast<double>(page.time.low + page.time.high), -0.05, 1e-15);
      EXPECT_NEAR(static_cast<double>(page.time.high - page.time.low), 3.0, 1e-15);

      double highest = -1e300;
      double lowest = 1e300;
      for (const ColumnSpan& span : page.sum) {
        highest = std::max(highest, span.high);
        lowest = std::min(lowest, span.low);
      }
      EXPECT_EQ(highest, static_cast<double>(page.sum_maximum));
      EXPECT_EQ(lowest, static_cast<double>(page.sum_minimum));

      const FourierSeries series = ComputeFourierSeries(Signal(), 3.0L, order);
      const int per_column = SamplesPerColumn(canvas);
      const long double step = 3.0L / (per_column * page.plot.width);
      for (int c = 0; c < page.plot.width; c += 37) {
        for (int r = 0; r < per_column; ++r) {
          const long double t = page.time.low + (c * per_column + r + 0.5L) * step;
          const double value = static_cast<double>(PartialSum(series, t));
          EXPECT_GE(value, page.sum[c].low - 1e-12) << c;
          EXPECT_LE(value, page.sum[c].high + 1e-12) << c;
        }
      }
    }
  }
}

// The term alone is 2 Re(C_n e^(j 2 pi n t / T)), C_0 for n = 0; its
// columns span the term's range over them.
TEST_F(WorkshopViewTest, TermAloneIsTheHarmonicsOwn) {
  session_.LoadPreset(kRectangle);
  session_.ChoosePeriod(kPeriod3s);
  for (const int n : {0, 1, 5, 150}) {
    choices_.harmonic = n;
    const PartialSumPage page = Compute(WorkshopPage::kPartialSums).partial_sums;
    const std::complex<long double> c = ComputeFourierSeries(Signal(), 3.0L, n).coefficients[n];
    EXPECT_EQ(page.harmonic_coefficient, c);
    ASSERT_EQ(page.term.size(), page.sum.size());
    const double size = static_cast<double>(n == 0 ? c.real() : 2.0L * std::abs(c));
    double low = 1e300;
    double high = -1e300;
    for (const ColumnSpan& span : page.term) {
      low = std::min(low, span.low);
      high = std::max(high, span.high);
    }
    if (n == 0) {
      EXPECT_DOUBLE_EQ(low, size);
      EXPECT_DOUBLE_EQ(high, size);
    } else {
      // The samples lie 1 / 3600 of a period apart: within 1 % of the peaks
      // even at n = 150.
      EXPECT_NEAR(high, size, 1e-2 * size) << n;
      EXPECT_NEAR(low, -size, 1e-2 * size) << n;
    }
  }
  choices_.harmonic = kNoHarmonic;
  EXPECT_TRUE(Compute(WorkshopPage::kPartialSums).partial_sums.term.empty());
}

// T |C_n| is |U(n / T)|, |C_n| that over T, for every n / T on the axis
// (taken along the grid of the n / T, so to within a few 1e-17 V*s).
TEST_F(WorkshopViewTest, LinesStandOnTheDensity) {
  TypeTwentyPoints(session_);
  session_.ChooseFrequencyRange(3);  // 2 Hz
  for (const long double t : {2.0L, 7.3L, 200.0L}) {
    for (const bool times_period : {true, false}) {
      choices_.line_period = t;
      choices_.lines_times_period = times_period;
      const LinePage page = Compute(WorkshopPage::kSeriesToIntegral).lines;
      EXPECT_EQ(page.period, t);
      EXPECT_EQ(page.spacing, 1.0L / t);
      const int first = static_cast<int>(std::ceil(session_.State().f_min * t));
      const int last = static_cast<int>(std::floor(session_.State().f_max * t));
      ASSERT_EQ(page.lines.size(), static_cast<std::size_t>(last - first + 1));
      for (std::size_t k = 0; k < page.lines.size(); ++k) {
        const long double f = (first + static_cast<int>(k)) / t;
        const long double u = std::abs(SpectralDensity(Signal(), AngularFrequency(f)));
        EXPECT_EQ(page.lines[k].frequency, f);
        EXPECT_NEAR(page.lines[k].height, times_period ? u : u / t, 1e-16L);
        EXPECT_LE(page.lines[k].height, page.magnitude.high);
      }
      for (int c = 0; c < page.plot.width; c += 53) {
        const long double f = ColumnCentre(page.plot, page.frequency, c);
        // Kept as a double: its rounding (up to 2e-16 V*s here) on top of
        // the grid's few 1e-17.
        EXPECT_NEAR(page.density[c], std::abs(SpectralDensity(Signal(), AngularFrequency(f))),
                    5e-16L);
      }
    }
  }
}

// Page 2's T: the main window's period (10 s while none is chosen) until
// the workshop sets one; that is held to 2 ... 200 s.
TEST_F(WorkshopViewTest, LinePeriodFollowsTheMainWindowUntilSet) {
  EXPECT_EQ(Compute(WorkshopPage::kSeriesToIntegral).lines.period, 10.0L);
  session_.ChoosePeriod(kPeriod3s);
  EXPECT_EQ(Compute(WorkshopPage::kSeriesToIntegral).lines.period, 3.0L);
  EXPECT_EQ(Compute(WorkshopPage::kSeriesToIntegral).lines.shortest_period, 2.0L);
  choices_.line_period = 55.5L;
  EXPECT_EQ(Compute(WorkshopPage::kSeriesToIntegral).lines.period, 55.5L);
  choices_.line_period = 1.0L;
  EXPECT_EQ(Compute(WorkshopPage::kSeriesToIntegral).lines.period, 2.0L);
  choices_.line_period = 500.0L;
  EXPECT_EQ(Compute(WorkshopPage::kSeriesToIntegral).lines.period, 200.0L);
}

// Energy, duration and bandwidths are the core's; |U|^2 is symmetric and
// the axis reaches beyond B_99.
TEST_F(WorkshopViewTest, EnergyPageIsTheCoresNumbers) {
  TypeTwentyPoints(session_);
  const EnergyPage page = Compute(WorkshopPage::kEnergy).energy;
  const PreparedSignal signal = Signal();
  EXPECT_EQ(page.energy, PulseEnergy(signal));
  EXPECT_EQ(page.duration, PulseDuration(signal));
  EXPECT_EQ(page.bandwidth_90, EnergyBandwidth(signal, kBandwidthShareNarrow));
  EXPECT_EQ(page.bandwidth_99, EnergyBandwidth(signal, kBandwidthShareWide));
  EXPECT_GT(page.frequency.high, page.bandwidth_99);
  EXPECT_EQ(page.frequency.low, -page.frequency.high);
  const int columns = page.plot.width;
  for (int c = 0; c < columns; c += 29) {
    EXPECT_EQ(page.energy_density[c], page.energy_density[columns - 1 - c]);
    const long double f = ColumnCentre(page.plot, page.frequency, c);
    const long double u = std::abs(SpectralDensity(signal, AngularFrequency(f)));
    EXPECT_NEAR(page.energy_density[c], static_cast<double>(u * u), 1e-12 * page.density.high);
  }
}

// Keeping the last results changes nothing: after the pulse, the period,
// the order and the size changed in turn, every page equals a fresh
// computer's.
TEST_F(WorkshopViewTest, KeptResultsGiveWhatAFreshComputerGives) {
  const auto same = [&](WorkshopPage page) {
    WorkshopComputer fresh;
    const WorkshopView kept = Compute(page);
    const WorkshopView anew = fresh.Compute(session_.State(), choices_, page, kCanvas);
    const PartialSumPage& a = kept.partial_sums;
    const PartialSumPage& b = anew.partial_sums;
    ASSERT_EQ(a.sum.size(), b.sum.size());
    for (std::size_t c = 0; c < a.sum.size(); ++c) {
      EXPECT_EQ(a.sum[c].low, b.sum[c].low);
      EXPECT_EQ(a.sum[c].high, b.sum[c].high);
    }
    EXPECT_EQ(a.magnitudes, b.magnitudes);
    EXPECT_EQ(a.sum_maximum, b.sum_maximum);
    EXPECT_EQ(kept.lines.density, anew.lines.density);
    EXPECT_EQ(kept.energy.energy_density, anew.energy.energy_density);
    EXPECT_EQ(kept.energy.bandwidth_99, anew.energy.bandwidth_99);
  };
  for (const WorkshopPage page :
       {WorkshopPage::kPartialSums, WorkshopPage::kSeriesToIntegral, WorkshopPage::kEnergy}) {
    session_.LoadPreset(kTriangle);
    same(page);
    session_.LoadPreset(kRectangle);
    same(page);
    session_.ChoosePeriod(kPeriod3s);
    same(page);
    choices_.order = 150;
    same(page);
    session_.ChooseFrequencyRange(1);
    same(page);
  }
}

// While a typed entry leaves the points breaking a rule there is no pulse
// to show; once they pass again, there is, before "Rechnen".
TEST_F(WorkshopViewTest, FollowsThePointsAsSoonAsTheyFormAPulse) {
  ASSERT_TRUE(session_.SetVoltageFromText(2, "0.5").accepted());
  EXPECT_TRUE(Compute(WorkshopPage::kPartialSums).pulse_ready);
  ASSERT_TRUE(session_.SetVoltageFromText(1, "0.5").accepted());
  EXPECT_FALSE(Compute(WorkshopPage::kPartialSums).pulse_ready);
  ASSERT_TRUE(session_.SetVoltageFromText(1, "0").accepted());
  const WorkshopView view = Compute(WorkshopPage::kEnergy);
  ASSERT_TRUE(view.pulse_ready);
  EXPECT_EQ(view.energy.energy, PulseEnergy(Signal()));
}

TEST(WorkshopLayoutTest, EachBarOfTheStripNamesItsHarmonic) {
  const PlotBox strip = CoefficientStrip(kCanvas);
  for (int n = 0; n <= kMaxSeriesOrder; ++n) {
    EXPECT_EQ(HarmonicAt(strip, HarmonicColumn(strip, n), strip.top + 1), n);
  }
  EXPECT_FALSE(HarmonicAt(strip, strip.left - 1, strip.top + 1));
  EXPECT_FALSE(HarmonicAt(strip, strip.left + 5, strip.top - 1));
  EXPECT_FALSE(HarmonicAt(strip, strip.Right(), strip.top + 1));
}

TEST(WorkshopColumnsTest, NeighboursJoinAndTheExtremesAreReached) {
  const std::vector<double> samples = {0, 1, 2, 3, 10, 2, 9, 8};
  std::vector<ColumnSpan> spans = ColumnSpans(samples, 2);
  ASSERT_EQ(spans.size(), 4u);
  EXPECT_EQ(spans[0].low, 0);
  EXPECT_EQ(spans[0].high, 1);
  EXPECT_EQ(spans[1].low, 1);  // joined to the last sample before
  EXPECT_EQ(spans[2].high, 10);
  EXPECT_EQ(spans[3].low, 2);
  ReachExtremes(spans, samples, 2, 10.25, -0.5);
  EXPECT_EQ(spans[2].high, 10.25);
  EXPECT_EQ(spans[3].high, 9);
  EXPECT_EQ(spans[0].low, -0.5);
  EXPECT_EQ(spans[1].low, 1);
}

}  // namespace
}  // namespace spektralyse
