#include "partial_sums_page.h"

#include <algorithm>

#include "page_parameter_texts.h"
#include "workshop_control_texts.h"
#include "workshop_csv.h"
#include "workshop_header.h"
#include "workshop_periods.h"
#include "workshop_view_page.h"

namespace spektralyse {
namespace {

constexpr char kOrderSlider[] = "Werkstatt_N_Regler";
constexpr char kOrderBox[] = "Werkstatt_N_Feld";
constexpr char kHarmonicBox[] = "Werkstatt_Harmonische";

FourierSeries SeriesOf(const SessionState& state, int order) {
  const PreparedSignal signal = PrepareSignal(state.points);
  return ComputeFourierSeries(signal, PartialSumPeriod(state, signal), order);
}

}  // namespace

std::string PartialSumsWorkshopPage::Title() const {
  return WorkshopTab(WorkshopPage::kPartialSums);
}

std::vector<PageControl> PartialSumsWorkshopPage::Controls() const {
  return {{kOrderSlider, PageControlKind::kSlider, 0, WorkshopOrderLabel, nullptr, 0,
           kMaxSeriesOrder, 10},
          {kOrderBox, PageControlKind::kSpinBox, 0, nullptr, nullptr, 0, kMaxSeriesOrder, 1},
          {kHarmonicBox, PageControlKind::kSpinBox, 0, WorkshopHarmonicLabel, WorkshopNoHarmonic,
           kNoHarmonic, kMaxSeriesOrder, 1}};
}

std::vector<PageControlState> PartialSumsWorkshopPage::ControlStates(const SessionState&) const {
  return {{kOrderSlider, choices_.order, ""},
          {kOrderBox, choices_.order, ""},
          {kHarmonicBox, choices_.harmonic, ""}};
}

bool PartialSumsWorkshopPage::ControlSet(std::string_view name, int value, const SessionState&) {
  int& choice = name == kHarmonicBox ? choices_.harmonic : choices_.order;
  const int chosen = std::clamp(value, name == kHarmonicBox ? kNoHarmonic : 0, kMaxSeriesOrder);
  if (chosen == choice) return false;
  choice = chosen;
  return true;
}

std::vector<PageParameter> PartialSumsWorkshopPage::Parameters() const {
  return {{"order", OrderParameterHelp}, {"harmonic", HarmonicParameterHelp}};
}

std::string PartialSumsWorkshopPage::Set(std::string_view name, std::string_view value) {
  if (name == "order") {
    const std::optional<int> order = WholeNumberIn(value, 0, kMaxSeriesOrder);
    if (!order) return BadPageValueMessage(name, value, AllowedWholeNumbers(0, kMaxSeriesOrder));
    choices_.order = *order;
    return {};
  }
  if (name == "harmonic") {
    const std::optional<int> harmonic = value == "none" ? std::optional<int>(kNoHarmonic)
                                                        : WholeNumberIn(value, 0, kMaxSeriesOrder);
    if (!harmonic) {
      return BadPageValueMessage(name, value, AllowedWholeNumbersOrNone(0, kMaxSeriesOrder));
    }
    choices_.harmonic = *harmonic;
    return {};
  }
  return WorkshopPagePlugin::Set(name, value);
}

bool PartialSumsWorkshopPage::PointerAt(std::optional<CanvasPoint> at, bool pressed) {
  const std::optional<int> harmonic =
      at && strip_ ? HarmonicAt(*strip_, at->x, at->y) : std::nullopt;
  if (pressed) {
    if (!harmonic || *harmonic == choices_.harmonic) return false;
    choices_.harmonic = *harmonic;
    return true;
  }
  if (harmonic == hovered_) return false;
  hovered_ = harmonic;
  return true;
}

std::unique_ptr<PageView> PartialSumsWorkshopPage::Compute(DrawingSurface& surface,
                                                           const SessionState& state,
                                                           const WorkshopCanvas& canvas) {
  WorkshopChoices shown = choices_;
  if (hovered_) shown.harmonic = *hovered_;
  WorkshopView view = ComputeFittedView(surface, canvas, [&](const WorkshopCanvas& fitted) {
    return computer_.Compute(state, shown, WorkshopPage::kPartialSums, fitted);
  });
  strip_ = view.pulse_ready ? std::optional<PlotBox>(view.partial_sums.strip) : std::nullopt;
  return std::make_unique<WorkshopViewPage>(std::move(view));
}

std::string PartialSumsWorkshopPage::SamplesCsv(const SessionState& state) const {
  if (!PulseReady(state)) return {};
  const FourierSeries series = SeriesOf(state, choices_.order);
  return PartialSumCsv(PrepareSignal(state.points), series);
}

std::string PartialSumsWorkshopPage::SpectrumCsv(const SessionState& state) const {
  if (!PulseReady(state)) return {};
  return CoefficientsCsv(SeriesOf(state, choices_.order));
}

}  // namespace spektralyse
