#include "form_description.h"

#include <algorithm>

#include "control_texts.h"
#include "form_texts.h"
#include "presets.h"
#include "session_state.h"
#include "view.h"

namespace spektralyse {
namespace {

constexpr int kPanelFontPixels = 12;
constexpr int kHeadingFontPixels = 13;

void Add(std::vector<ControlDescription>& controls, std::string name, ControlKind kind,
         std::string parent, ControlRect rect, int font_pixels, int tab = 0) {
  controls.push_back({std::move(name), kind, std::move(parent), rect, font_pixels, tab});
}

// The panel of support points, its labels and buttons; the Tab order as the
// form has always had it: the scale, the two lists right of the drawing,
// the presets, the points row by row, then the buttons in an order of
// their own.
std::vector<ControlDescription> Describe() {
  std::vector<ControlDescription> controls;
  constexpr ControlKind kLabel = ControlKind::kLabel;
  const std::string panel = "PStuetz";
  Add(controls, panel, ControlKind::kPanel, "", {0, 0, 195, 714}, kPanelFontPixels);
  Add(controls, "Label3", kLabel, panel, {16, 6, 0, 0}, kHeadingFontPixels);
  Add(controls, "Label18", kLabel, panel, {50, 20, 0, 0}, kHeadingFontPixels);
  Add(controls, "Label19", kLabel, panel, {125, 20, 0, 0}, kHeadingFontPixels);
  Add(controls, "CBwahl", ControlKind::kList, panel, {4, 598, 185, 23}, kPanelFontPixels, 4);
  for (int k = 1; k <= kMaxSupportPoints; ++k) {
    const int top = 14 + 24 * k;
    // The labels of the first rows (and of row 15) sat lower by hand.
    const int label_top = top + ((k <= 4 || k == 15) ? 4 : 2);
    const std::string number = std::to_string(k);
    Add(controls, "LabelT" + number, kLabel, panel, {k <= 9 ? 11 : 6, label_top, 0, 0},
        kPanelFontPixels);
    Add(controls, "LabelU" + number, kLabel, panel, {k <= 9 ? 100 : 95, label_top, 0, 0},
        kPanelFontPixels);
    Add(controls, "Et" + number, ControlKind::kEdit, panel, {36, top, 55, 23}, kPanelFontPixels,
        3 + 2 * k);
    Add(controls, "Eu" + number, ControlKind::kEdit, panel, {130, top, 55, 23}, kPanelFontPixels,
        4 + 2 * k);
  }
  constexpr int kAfterPoints = 4 + 2 * kMaxSupportPoints;
  Add(controls, "Bstuetzreset", ControlKind::kButton, panel, {3, 522, 185, 25}, kPanelFontPixels,
      kAfterPoints + 2);
  Add(controls, "Label44", kLabel, panel, {8, 555, 0, 0}, kPanelFontPixels);
  Add(controls, "Enstuetz", ControlKind::kEdit, panel, {135, 552, 50, 23}, kPanelFontPixels,
      kAfterPoints + 6);
  Add(controls, "Label45", kLabel, panel, {8, 580, 0, 0}, kHeadingFontPixels);
  Add(controls, "B_info_oben", ControlKind::kButton, panel, {4, 628, 85, 22}, kPanelFontPixels,
      kAfterPoints + 9);
  Add(controls, "Bhintergrund", ControlKind::kButton, panel, {100, 628, 77, 22}, kPanelFontPixels,
      kAfterPoints + 3);
  Add(controls, "B_sw", ControlKind::kButton, panel, {180, 628, 5, 22}, kPanelFontPixels,
      kAfterPoints + 8);
  Add(controls, "B_info_unten", ControlKind::kButton, panel, {4, 656, 85, 22}, kPanelFontPixels,
      kAfterPoints + 7);
  Add(controls, "Bstuetzende", ControlKind::kButton, panel, {100, 656, 77, 22}, kPanelFontPixels,
      kAfterPoints + 1);
  Add(controls, "B_koeff", ControlKind::kButton, panel, {180, 656, 5, 22}, kPanelFontPixels,
      kAfterPoints + 10);
  Add(controls, "Bdruck", ControlKind::kButton, panel, {4, 685, 85, 22}, kPanelFontPixels,
      kAfterPoints + 5);
  Add(controls, "Bende", ControlKind::kButton, panel, {100, 685, 85, 22}, kPanelFontPixels,
      kAfterPoints + 4);

  Add(controls, "RGlinear", ControlKind::kRadioGroup, "", {735, 54, 245, 30}, kFormFontPixels, 1);
  Add(controls, "CB_T", ControlKind::kList, "", {575, 362, 60, 22}, kFormFontPixels, 2);
  Add(controls, "CB_fmax", ControlKind::kList, "", {900, 362, 110, 22}, kFormFontPixels, 3);
  Add(controls, "SG_koeff", ControlKind::kTable, "", {194, 0, 823, 359}, kPanelFontPixels,
      kAfterPoints + 11);
  return controls;
}

}  // namespace

const std::vector<ControlDescription>& FormControls() {
  static const std::vector<ControlDescription> controls = Describe();
  return controls;
}

const ControlDescription* FormControlNamed(std::string_view name) {
  const std::vector<ControlDescription>& controls = FormControls();
  const auto found = std::find_if(controls.begin(), controls.end(),
                                  [name](const ControlDescription& c) { return c.name == name; });
  return found == controls.end() ? nullptr : &*found;
}

std::vector<std::string> TabOrder() {
  std::vector<const ControlDescription*> taking;
  for (const ControlDescription& control : FormControls()) {
    if (control.tab > 0) taking.push_back(&control);
  }
  std::sort(
      taking.begin(), taking.end(),
      [](const ControlDescription* a, const ControlDescription* b) { return a->tab < b->tab; });
  std::vector<std::string> order;
  for (const ControlDescription* control : taking) order.push_back(control->name);
  return order;
}

TableGrid CoefficientTableGrid() {
  return {1 + kTableHarmonics, 1 + kTableDataColumns, 54, 190, 20};
}

std::string ControlCaption(std::string_view name) { return ControlText(name); }

namespace {
template <typename Item>
std::vector<std::string> Items(int count, Item item) {
  std::vector<std::string> items;
  for (int i = 0; i < count; ++i) items.push_back(item(i));
  return items;
}
}  // namespace

std::vector<std::string> ControlItems(std::string_view name) {
  if (name == "CBwahl") return Items(kPresetCount, PresetItem);
  if (name == "CB_T") return Items(kPeriodChoiceCount, PeriodItem);
  if (name == "CB_fmax") return Items(kFrequencyRangeCount, FrequencyItem);
  if (name == "RGlinear") return Items(2, ScaleItem);
  return {};
}

std::vector<std::pair<std::string, SpokenText>> FormSpokenTexts() {
  std::vector<std::pair<std::string, SpokenText>> spoken;
  for (const std::string& name : SpokenControlNames())
    spoken.emplace_back(name, SpokenTextOf(name));
  for (int k = 1; k <= kMaxSupportPoints; ++k) {
    spoken.emplace_back("Et" + std::to_string(k), SpokenTimeEdit(k));
    spoken.emplace_back("Eu" + std::to_string(k), SpokenVoltageEdit(k));
  }
  for (int item = 0; item < 2; ++item) {
    spoken.emplace_back("RGlinear" + std::to_string(item), SpokenScaleItem(item));
  }
  spoken.emplace_back("drawing", SpokenDrawing());
  return spoken;
}

std::vector<std::string> TableHeaderTexts() {
  return Items(CoefficientTableGrid().columns, TableHeaderText);
}

std::vector<std::string> TableRowLabels() { return Items(kTableHarmonics, TableRowText); }

}  // namespace spektralyse
