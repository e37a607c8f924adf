#include "workshop_controller.h"

#include <algorithm>

#include "workshop_control_texts.h"
#include "workshop_period_slider.h"
#include "workshop_registry.h"

namespace spektralyse {

WorkshopController::WorkshopController() : pages_(MakeWorkshopPages()) {}

bool WorkshopController::ShowPage(int index) {
  if (index < 0 || index >= PageCount() || index == shown_) return false;
  Closed();
  shown_ = index;
  return true;
}

bool WorkshopController::ControlSet(std::string_view name, int value, const SessionState& state) {
  for (const std::unique_ptr<WorkshopPagePlugin>& page : pages_) {
    const std::vector<PageControl> controls = page->Controls();
    if (std::any_of(controls.begin(), controls.end(),
                    [name](const PageControl& control) { return control.name == name; })) {
      return page->ControlSet(name, value, state);
    }
  }
  return false;
}

std::optional<PageControl> WorkshopController::ControlNamed(std::string_view name) const {
  for (const std::unique_ptr<WorkshopPagePlugin>& page : pages_) {
    for (const PageControl& control : page->Controls()) {
      if (control.name == name) return control;
    }
  }
  return std::nullopt;
}

bool WorkshopController::PointerAt(std::optional<CanvasPoint> at, bool pressed) {
  return pages_[shown_]->PointerAt(at, pressed);
}

bool WorkshopController::PlayFrame(const SessionState& state) {
  bool playing = false;
  for (const std::unique_ptr<WorkshopPagePlugin>& page : pages_) {
    if (page->Playing()) playing = page->PlayFrame(state) || playing;
  }
  return playing;
}

bool WorkshopController::Playing() const {
  return std::any_of(
      pages_.begin(), pages_.end(),
      [](const std::unique_ptr<WorkshopPagePlugin>& page) { return page->Playing(); });
}

void WorkshopController::Closed() {
  for (const std::unique_ptr<WorkshopPagePlugin>& page : pages_) page->StopPlaying();
}

std::unique_ptr<PageView> WorkshopController::Compute(int index, DrawingSurface& surface,
                                                      const SessionState& state,
                                                      const WorkshopCanvas& canvas) {
  std::unique_ptr<PageView> view = pages_.at(index)->Compute(surface, state, canvas);
  if (index == shown_) {
    readouts_ = view->Readouts();
    figures_ = view->Figures();
  }
  return view;
}

WorkshopFrame WorkshopController::Frame(const SessionState& state) const {
  WorkshopFrame frame;
  frame.title = WorkshopTitle();
  frame.page = shown_;
  for (const std::unique_ptr<WorkshopPagePlugin>& page : pages_) {
    frame.tabs.push_back({std::string(page->Name()), page->Title(), page->PictureName()});
    const std::vector<PageControlState> controls = page->ControlStates(state);
    frame.controls.insert(frame.controls.end(), controls.begin(), controls.end());
  }
  frame.readouts = readouts_;
  frame.figures = figures_;
  frame.playing = Playing();
  frame.play_milliseconds = kPlayFrameMilliseconds;
  return frame;
}

}  // namespace spektralyse
