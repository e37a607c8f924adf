#pragma once

// The form's controls, named as the window names its widgets (and the web
// page its elements): "Et1" ... "Et20", "Eu1" ... "Eu20", "Enstuetz",
// "CBwahl", "CB_T", "CB_fmax", "RGlinear", the buttons and the table
// "SG_koeff".

#include <optional>
#include <string>
#include <string_view>

namespace spektralyse {

enum class Control {
  kTime,           // "Et<k>": the time of point k
  kVoltage,        // "Eu<k>": the voltage of point k
  kCount,          // "Enstuetz": the number of points
  kPresetList,     // "CBwahl"
  kPeriodList,     // "CB_T"
  kFrequencyList,  // "CB_fmax"
  kScale,          // "RGlinear": item 0 linear, 1 logarithmic
  kReset,          // "Bstuetzreset"
  kInfoUpper,      // "B_info_oben"
  kInvert,         // "Bhintergrund"
  kMonochrome,     // "B_sw"
  kInfoLower,      // "B_info_unten"
  kCompute,        // "Bstuetzende"
  kTableButton,    // "B_koeff"
  kBitmap,         // "Bdruck"
  kQuit,           // "Bende"
  kTable,          // "SG_koeff"
};

// A control; point is 1 ... 20 for the time and voltage edits, 0 otherwise.
struct ControlId {
  Control control = Control::kCount;
  int point = 0;
  bool operator==(const ControlId&) const = default;
};

// The control's object name ("Et3", "CBwahl", ...).
std::string ObjectName(ControlId id);
// The control of that object name; nullopt for a name of no control.
std::optional<ControlId> ControlNamed(std::string_view name);

}  // namespace spektralyse
