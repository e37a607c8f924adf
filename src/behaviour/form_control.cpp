#include "form_control.h"

#include <array>
#include <utility>

#include "support_points.h"

namespace spektralyse {
namespace {

// The controls that stand once on the form, with their names.
constexpr std::array<std::pair<Control, std::string_view>, 15> kSingleControls = {{
    {Control::kCount, "Enstuetz"},
    {Control::kPresetList, "CBwahl"},
    {Control::kPeriodList, "CB_T"},
    {Control::kFrequencyList, "CB_fmax"},
    {Control::kScale, "RGlinear"},
    {Control::kReset, "Bstuetzreset"},
    {Control::kInfoUpper, "B_info_oben"},
    {Control::kInvert, "Bhintergrund"},
    {Control::kMonochrome, "B_sw"},
    {Control::kInfoLower, "B_info_unten"},
    {Control::kCompute, "Bstuetzende"},
    {Control::kTableButton, "B_koeff"},
    {Control::kBitmap, "Bdruck"},
    {Control::kQuit, "Bende"},
    {Control::kTable, "SG_koeff"},
}};

// The point of "12" (1 ... 20, written without leading zero), or 0.
int PointNumbered(std::string_view digits) {
  if (digits.empty() || digits.size() > 2 || digits[0] == '0') return 0;
  int k = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return 0;
    k = 10 * k + (c - '0');
  }
  return k <= kMaxSupportPoints ? k : 0;
}

}  // namespace

std::string ObjectName(ControlId id) {
  if (id.control == Control::kTime) return "Et" + std::to_string(id.point);
  if (id.control == Control::kVoltage) return "Eu" + std::to_string(id.point);
  for (const auto& [control, name] : kSingleControls) {
    if (control == id.control) return std::string(name);
  }
  return {};
}

std::optional<ControlId> ControlNamed(std::string_view name) {
  for (const auto& [control, control_name] : kSingleControls) {
    if (control_name == name) return ControlId{control, 0};
  }
  if (name.size() > 2 && name[0] == 'E' && (name[1] == 't' || name[1] == 'u')) {
    if (const int k = PointNumbered(name.substr(2))) {
      return ControlId{name[1] == 't' ? Control::kTime : Control::kVoltage, k};
    }
  }
  return std::nullopt;
}

}  // namespace spektralyse
