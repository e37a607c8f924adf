#pragma once

// A page the tests add to the workshop, as a new page would be added: one
// class, registered with RegisterWorkshopPage, and nothing else touched.
// It shows the pulse's peak |u| times a factor, set by a spin box in the
// faces and by --set factor=K in the renderer, and writes the support
// points, scaled, as its curve.

#include "workshop_page.h"

namespace spektralyse {

inline constexpr char kExamplePageName[] = "example-peak";
inline constexpr char kExampleFactorBox[] = "Beispiel_Faktor";

class ExampleWorkshopPage final : public WorkshopPagePlugin {
 public:
  std::string_view Name() const override { return kExamplePageName; }
  std::string Title() const override { return "Spitzenwert"; }
  std::string PictureName() const override { return "Beispiel_Bild"; }
  std::vector<PageControl> Controls() const override;
  std::vector<PageControlState> ControlStates(const SessionState& state) const override;
  bool ControlSet(std::string_view name, int value, const SessionState& state) override;
  std::vector<PageParameter> Parameters() const override;
  std::string Set(std::string_view name, std::string_view value) override;
  std::unique_ptr<PageView> Compute(DrawingSurface& surface, const SessionState& state,
                                    const WorkshopCanvas& canvas) override;
  std::string SamplesCsv(const SessionState& state) const override;

 private:
  int factor_ = 1;
};

// Registers the page once, after the registry's own.
void RegisterExamplePage();

}  // namespace spektralyse
