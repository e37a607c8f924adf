#pragma once

// The view a workshop canvas drew last, for the three pages that show a
// WorkshopView.

#include <gtest/gtest.h>

#include "pages/workshop_view_page.h"
#include "workshop_canvas.h"

namespace spektralyse {

inline const WorkshopView& WorkshopViewOf(const WorkshopCanvasWidget& canvas) {
  const auto* page = dynamic_cast<const WorkshopViewPage*>(canvas.View());
  if (page == nullptr) {
    ADD_FAILURE() << "the canvas has drawn no workshop view";
    static const WorkshopView none{};
    return none;
  }
  return page->View();
}

}  // namespace spektralyse
