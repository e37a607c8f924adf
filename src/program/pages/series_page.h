#pragma once

// The workshop's second page, "Von der Reihe zum Integral": |U(f)| and the
// lines T |C_n| (or |C_n|) at n / T. Its choices are T, by a logarithmic
// slider or played from where it stands up to 200 s, and the lines' mode.

#include "workshop_computer.h"
#include "workshop_page.h"

namespace spektralyse {

class SeriesWorkshopPage final : public WorkshopPagePlugin {
 public:
  std::string_view Name() const override { return "series"; }
  std::string Title() const override;
  std::string PictureName() const override { return "Werkstatt_Linien_Bild"; }
  std::vector<PageControl> Controls() const override;
  std::vector<PageControlState> ControlStates(const SessionState& state) const override;
  bool ControlSet(std::string_view name, int value, const SessionState& state) override;
  std::vector<PageParameter> Parameters() const override;
  std::string Set(std::string_view name, std::string_view value) override;
  bool Playing() const override { return playing_; }
  bool PlayFrame(const SessionState& state) override;
  void StopPlaying() override { playing_ = false; }
  std::unique_ptr<PageView> Compute(DrawingSurface& surface, const SessionState& state,
                                    const WorkshopCanvas& canvas) override;
  std::string SpectrumCsv(const SessionState& state) const override;

 private:
  WorkshopComputer computer_;
  WorkshopChoices choices_;
  bool playing_ = false;
};

}  // namespace spektralyse
