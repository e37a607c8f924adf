#include "form_shown.h"

#include "form_texts.h"
#include "number_text.h"

namespace spektralyse {

const EditShown& FormShown::Edit(ControlId edit) const {
  const auto k = static_cast<std::size_t>(edit.point);
  switch (edit.control) {
    case Control::kTime:
      return time.at(k);
    case Control::kVoltage:
      return voltage.at(k);
    default:
      return count;
  }
}

FormShown ShowForm(const SessionState& state) {
  FormShown shown;
  const SupportPoints& points = state.points;
  shown.count = {FormatCount(points.count), true};
  for (int k = 1; k <= kMaxSupportPoints; ++k) {
    // Point 1 always takes input.
    const bool enabled = k == 1 || k <= state.enabled_points;
    const auto i = static_cast<std::size_t>(k);
    shown.time[i] = {FormatSupportValue(points.t[k]), enabled};
    shown.voltage[i] = {FormatSupportValue(points.u[k]), enabled};
  }
  shown.preset = state.preset;
  shown.period = state.period;
  shown.frequency_range = state.frequency_range;
  shown.scale = state.linear_scale ? 0 : 1;
  // The monochrome button works on the white background only.
  shown.monochrome_button = state.white_background;
  shown.table_button = state.table_button_shown;
  shown.table = state.table_shown;
  shown.caption = FormCaption(state);
  return shown;
}

std::string FormCaption(const SessionState& state) {
  // Without a file the caption stays as the program has always had it.
  return CaptionWithFile(ProgramCaption(), state.file.path, state.title);
}

std::string CaptionShown(const std::string& caption, bool modified) {
  const std::size_t marker = caption.find("[*]");
  if (marker == std::string::npos) return caption;
  std::string shown = caption.substr(0, marker);
  if (modified) shown += '*';
  return shown + caption.substr(marker + 3);
}

}  // namespace spektralyse
