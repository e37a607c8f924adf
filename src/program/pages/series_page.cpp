#include "series_page.h"

#include "page_parameter_texts.h"
#include "workshop_control_texts.h"
#include "workshop_csv.h"
#include "workshop_drawing.h"
#include "workshop_header.h"
#include "workshop_period_slider.h"
#include "workshop_periods.h"
#include "workshop_view_page.h"

namespace spektralyse {
namespace {

constexpr char kPeriodSlider[] = "Werkstatt_T_Regler";
constexpr char kPeriodValue[] = "Werkstatt_T_Wert";
constexpr char kPlayButton[] = "Werkstatt_Abspielen";
constexpr char kTimesPeriod[] = "Werkstatt_T_mal_Cn";
constexpr char kAlone[] = "Werkstatt_Cn";

}  // namespace

std::string SeriesWorkshopPage::Title() const {
  return WorkshopTab(WorkshopPage::kSeriesToIntegral);
}

std::vector<PageControl> SeriesWorkshopPage::Controls() const {
  return {{kPeriodSlider, PageControlKind::kSlider, 0, WorkshopPeriodLabel, nullptr, 0,
           kPeriodSliderSteps, kPeriodSliderSteps / 20},
          {kPeriodValue, PageControlKind::kValue, 0},
          {kPlayButton, PageControlKind::kButton, 0},
          {kTimesPeriod, PageControlKind::kRadio, 1, WorkshopLinesTimesPeriod},
          {kAlone, PageControlKind::kRadio, 1, WorkshopLinesAlone}};
}

std::vector<PageControlState> SeriesWorkshopPage::ControlStates(const SessionState& state) const {
  const PreparedSignal signal = PrepareSignal(state.points);
  const long double period = LinePeriod(state, signal, choices_);
  return {{kPeriodSlider, SliderPosition(signal, period), ""},
          {kPeriodValue, 0, WorkshopPeriodValue(period)},
          {kPlayButton, 0, WorkshopPlayText(playing_)},
          {kTimesPeriod, choices_.lines_times_period ? 1 : 0, ""},
          {kAlone, choices_.lines_times_period ? 0 : 1, ""}};
}

bool SeriesWorkshopPage::ControlSet(std::string_view name, int value, const SessionState& state) {
  const PreparedSignal signal = PrepareSignal(state.points);
  if (name == kPeriodSlider) {
    choices_.line_period = SliderPeriod(signal, std::clamp(value, 0, kPeriodSliderSteps));
  } else if (name == kPlayButton) {
    // From the start again once T has reached the end.
    if (!playing_) {
      choices_.line_period = PlayStartPeriod(signal, LinePeriod(state, signal, choices_));
    }
    playing_ = !playing_;
  } else if ((name == kTimesPeriod || name == kAlone) && value == 1) {
    choices_.lines_times_period = name == kTimesPeriod;
  } else {
    return false;
  }
  return true;
}

bool SeriesWorkshopPage::PlayFrame(const SessionState& state) {
  if (!playing_) return false;
  const PreparedSignal signal = PrepareSignal(state.points);
  const long double period = NextPlayedPeriod(signal, LinePeriod(state, signal, choices_));
  choices_.line_period = period;
  if (period >= kLongestLinePeriod) playing_ = false;
  return playing_;
}

std::vector<PageParameter> SeriesWorkshopPage::Parameters() const {
  return {{"period", LinePeriodParameterHelp}, {"lines", LineModeParameterHelp}};
}

std::string SeriesWorkshopPage::Set(std::string_view name, std::string_view value) {
  if (name == "period") {
    const std::optional<long double> period = LinePeriodOfText(value);
    if (!period) {
      return BadPageValueMessage(
          name, value,
          AllowedSeconds(std::to_string(static_cast<int>(kShortestLinePeriod)),
                         std::to_string(static_cast<int>(kLongestLinePeriod))));
    }
    choices_.line_period = period;
    return {};
  }
  if (name == "lines") {
    if (value != "times-period" && value != "alone") {
      return BadPageValueMessage(name, value, AllowedLineModes());
    }
    choices_.lines_times_period = value == "times-period";
    return {};
  }
  return WorkshopPagePlugin::Set(name, value);
}

std::unique_ptr<PageView> SeriesWorkshopPage::Compute(DrawingSurface& surface,
                                                      const SessionState& state,
                                                      const WorkshopCanvas& canvas) {
  WorkshopView view = ComputeFittedView(surface, canvas, [&](const WorkshopCanvas& fitted) {
    return computer_.Compute(state, choices_, WorkshopPage::kSeriesToIntegral, fitted);
  });
  return std::make_unique<WorkshopViewPage>(std::move(view));
}

std::string SeriesWorkshopPage::SpectrumCsv(const SessionState& state) const {
  if (!PulseReady(state)) return {};
  WorkshopComputer computer;
  const LinePage page =
      computer.Compute(state, choices_, WorkshopPage::kSeriesToIntegral, kWorkshopPicturePage)
          .lines;
  std::string csv = page.times_period ? "f_hz,t_abs_c_vs\n" : "f_hz,abs_c_v\n";
  for (const SpectrumLine& line : page.lines) {
    AppendCsvRow(csv, {line.frequency, line.height});
  }
  return csv;
}

}  // namespace spektralyse
