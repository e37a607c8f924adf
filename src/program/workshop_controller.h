#pragma once

// The Fourier workshop behind both faces: its pages (from the registry),
// the one shown, each page's controls as the user sets them, the playing of
// a page that plays, the pointer over a page's picture, and what the frame
// shows of it. The faces draw a page through Compute and show the frame.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "session_state.h"
#include "workshop_page.h"

namespace spektralyse {

struct WorkshopPageTab {
  std::string name;     // the renderer's name of the page
  std::string title;    // the tab's text
  std::string picture;  // the object name of its picture
  bool operator==(const WorkshopPageTab&) const = default;
};

struct WorkshopFrame {
  std::string title;  // "Fourier-Werkstatt"
  int page = 0;       // the tab shown
  std::vector<WorkshopPageTab> tabs;
  // Every page's controls as they stand.
  std::vector<PageControlState> controls;
  // The shown page's readouts, as drawn last, and as its picture writes them.
  std::vector<PageReadout> readouts;
  std::vector<std::string> figures;
  bool playing = false;
  // A frame of playing every this many milliseconds.
  int play_milliseconds = 0;
};

class WorkshopController {
 public:
  WorkshopController();

  int PageCount() const { return static_cast<int>(pages_.size()); }
  const WorkshopPagePlugin& Page(int index) const { return *pages_.at(index); }
  int Shown() const { return shown_; }

  // Each true where a page is to be drawn again. Showing a page stops the
  // playing of another; a control is found by its object name on every page.
  bool ShowPage(int index);
  bool ControlSet(std::string_view name, int value, const SessionState& state);
  // The control of that object name, on whichever page it is.
  std::optional<PageControl> ControlNamed(std::string_view name) const;
  bool PointerAt(std::optional<CanvasPoint> at, bool pressed);
  // One frame of the page that plays; false once none does.
  bool PlayFrame(const SessionState& state);
  bool Playing() const;
  // The workshop closed: nothing plays on.
  void Closed();

  // A page's view for the canvas, measured on the surface it is drawn on;
  // the shown page's readouts and figures are kept for the frame.
  std::unique_ptr<PageView> Compute(int index, DrawingSurface& surface, const SessionState& state,
                                    const WorkshopCanvas& canvas);
  WorkshopFrame Frame(const SessionState& state) const;

 private:
  std::vector<std::unique_ptr<WorkshopPagePlugin>> pages_;
  int shown_ = 0;
  std::vector<PageReadout> readouts_;
  std::vector<std::string> figures_;
};

}  // namespace spektralyse
