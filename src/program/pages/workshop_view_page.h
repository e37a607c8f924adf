#pragma once

// What the three first pages show: a WorkshopView (see workshop_view.h),
// drawn as the workshop draws it, with the readouts its header shows.

#include <memory>

#include "workshop_page.h"
#include "workshop_view.h"

namespace spektralyse {

class WorkshopViewPage : public PageView {
 public:
  explicit WorkshopViewPage(WorkshopView view) : view_(std::move(view)) {}
  void Draw(DrawingSurface& surface) const override;
  std::vector<PageReadout> Readouts() const override;
  std::vector<std::string> Figures() const override;
  const WorkshopView& View() const { return view_; }

 private:
  WorkshopView view_;
};

}  // namespace spektralyse
