#pragma once

// The workshop's first page, "Teilsummen": Up(t) over one period and the
// partial sum s_N(t), the strip of |C_n| and the harmonic drawn alone.
// Its choices are N and the harmonic, by slider, spin box or a click on
// the strip; the harmonic under the pointer is drawn alone while it is
// there.

#include <optional>

#include "workshop_computer.h"
#include "workshop_page.h"

namespace spektralyse {

class PartialSumsWorkshopPage final : public WorkshopPagePlugin {
 public:
  std::string_view Name() const override { return "partial-sums"; }
  std::string Title() const override;
  std::string PictureName() const override { return "Werkstatt_Teilsummen_Bild"; }
  std::vector<PageControl> Controls() const override;
  std::vector<PageControlState> ControlStates(const SessionState& state) const override;
  bool ControlSet(std::string_view name, int value, const SessionState& state) override;
  std::vector<PageParameter> Parameters() const override;
  std::string Set(std::string_view name, std::string_view value) override;
  bool PointerAt(std::optional<CanvasPoint> at, bool pressed) override;
  std::unique_ptr<PageView> Compute(DrawingSurface& surface, const SessionState& state,
                                    const WorkshopCanvas& canvas) override;
  std::string SamplesCsv(const SessionState& state) const override;
  std::string SpectrumCsv(const SessionState& state) const override;

 private:
  WorkshopComputer computer_;
  WorkshopChoices choices_;
  std::optional<int> hovered_;
  // The strip as drawn last, where the pointer picks a harmonic; none while
  // the points form no pulse.
  std::optional<PlotBox> strip_;
};

}  // namespace spektralyse
