#include "example_page.h"

#include <algorithm>
#include <cmath>

#include "workshop_csv.h"
#include "workshop_registry.h"

namespace spektralyse {
namespace {

constexpr int kLargestFactor = 10;

long double Peak(const SessionState& state) {
  long double peak = 0.0L;
  for (int i = 1; i <= state.points.count; ++i) peak = std::max(peak, std::fabs(state.points.u[i]));
  return peak;
}

class PeakView final : public PageView {
 public:
  explicit PeakView(long double peak) : peak_(peak) {}
  void Draw(DrawingSurface& surface) const override { surface.TextOut(10, 10, PeakText()); }
  std::vector<PageReadout> Readouts() const override { return {{"peak", peak_, "V"}}; }
  std::vector<std::string> Figures() const override { return {PeakText()}; }

 private:
  std::string PeakText() const {
    return "Spitze " + std::to_string(static_cast<double>(peak_)) + " V";
  }
  long double peak_;
};

}  // namespace

std::vector<PageControl> ExampleWorkshopPage::Controls() const {
  return {{kExampleFactorBox, PageControlKind::kSpinBox, 0, [] { return std::string("Faktor"); },
           nullptr, 1, kLargestFactor, 1}};
}

std::vector<PageControlState> ExampleWorkshopPage::ControlStates(const SessionState&) const {
  return {{kExampleFactorBox, factor_, ""}};
}

bool ExampleWorkshopPage::ControlSet(std::string_view, int value, const SessionState&) {
  const int factor = std::clamp(value, 1, kLargestFactor);
  if (factor == factor_) return false;
  factor_ = factor;
  return true;
}

std::vector<PageParameter> ExampleWorkshopPage::Parameters() const {
  return {{"factor", [] { return std::string("the factor, 1 to 10 (1)"); }}};
}

std::string ExampleWorkshopPage::Set(std::string_view name, std::string_view value) {
  if (name != "factor") return WorkshopPagePlugin::Set(name, value);
  const std::optional<int> factor = WholeNumberIn(value, 1, kLargestFactor);
  if (!factor) return "factor: 1 to 10";
  factor_ = *factor;
  return {};
}

std::unique_ptr<PageView> ExampleWorkshopPage::Compute(DrawingSurface&, const SessionState& state,
                                                       const WorkshopCanvas&) {
  return std::make_unique<PeakView>(factor_ * Peak(state));
}

std::string ExampleWorkshopPage::SamplesCsv(const SessionState& state) const {
  std::string csv = "t_s,u_v\n";
  for (int i = 1; i <= state.points.count; ++i) {
    AppendCsvRow(csv, {state.points.t[i], factor_ * state.points.u[i]});
  }
  return csv;
}

void RegisterExamplePage() {
  static const bool registered = [] {
    RegisterWorkshopPage([] { return std::make_unique<ExampleWorkshopPage>(); });
    return true;
  }();
  (void)registered;
}

}  // namespace spektralyse
