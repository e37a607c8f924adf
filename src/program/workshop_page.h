#pragma once

// A page of the Fourier workshop as a plug-in: everything a page is, in
// one class. Its name (the renderer's --page NAME), its tab's title, its
// controls (drawn below its picture, each face building them from this),
// its own choices (what the controls set; a page instance keeps them), its
// parameters (the renderer's --set NAME=VALUE), its pure compute step from
// the session's state and its choices to what it shows (PageView, which
// draws itself onto a DrawingSurface), its readouts, and the numbers it
// writes for the renderer. The faces and the renderer know pages only
// through this interface and the registry (workshop_registry.h).

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drawing_surface.h"
#include "session_state.h"
#include "time_plots.h"
#include "workshop_csv.h"
#include "workshop_layout.h"

namespace spektralyse {

enum class PageControlKind {
  kSlider,   // a whole number from minimum to maximum, page_step at a time
  kSpinBox,  // the same typed or stepped; special names its minimum
  kRadio,    // one of the radio buttons of its row, chosen by value 1
  kButton,   // pressed (value 1)
  kValue,    // a text the page shows (T's value)
};

struct PageControl {
  std::string name;  // its object name
  PageControlKind kind = PageControlKind::kSlider;
  int row = 0;                         // the row below the picture
  std::string (*label)() = nullptr;    // before it (a slider, a spin box) or its own (a radio)
  std::string (*special)() = nullptr;  // a spin box's text of its minimum ("keine")
  int minimum = 0;
  int maximum = 0;
  int page_step = 1;
};

// A control as it stands: its value (a slider's position, a spin box's
// number, a radio button checked 1), and its text where it shows one (a
// button's caption, a value).
struct PageControlState {
  std::string name;
  int value = 0;
  std::string text;
  bool operator==(const PageControlState&) const = default;
};

// A parameter of the renderer's --set NAME=VALUE, with what --help says.
struct PageParameter {
  std::string name;
  std::string (*help)() = nullptr;
};

// A number the page shows, as its readouts CSV writes it: "power",
// "bandwidth_99", ..., its value and its unit ("V^2", "Hz", ...).
using PageReadout = ReadoutRow;

// What a page shows, computed in one step; drawing reads it and nothing else.
class PageView {
 public:
  virtual ~PageView() = default;
  virtual void Draw(DrawingSurface& surface) const = 0;
  virtual std::vector<PageReadout> Readouts() const = 0;
  // The readouts as the picture writes them, for a screen reader to read.
  virtual std::vector<std::string> Figures() const = 0;
};

class WorkshopPagePlugin {
 public:
  virtual ~WorkshopPagePlugin() = default;

  virtual std::string_view Name() const = 0;
  virtual std::string Title() const = 0;
  // The object name of its picture.
  virtual std::string PictureName() const = 0;
  virtual std::vector<PageControl> Controls() const { return {}; }
  virtual std::vector<PageControlState> ControlStates(const SessionState& /*state*/) const {
    return {};
  }
  // The user moved, typed, chose or pressed a control. True where the page
  // is to be drawn again.
  virtual bool ControlSet(std::string_view /*name*/, int /*value*/, const SessionState& /*state*/) {
    return false;
  }

  virtual std::vector<PageParameter> Parameters() const { return {}; }
  // --set NAME=VALUE: an empty text where taken, the German refusal otherwise.
  virtual std::string Set(std::string_view name, std::string_view value);

  // Playing: whether it plays, and one frame of it (false once it ends).
  virtual bool Playing() const { return false; }
  virtual bool PlayFrame(const SessionState& /*state*/) { return false; }
  virtual void StopPlaying() {}
  // The pointer over the page's picture at a point of the view computed
  // last, or gone from it (none), pressed or not. True where the page is
  // to be drawn again.
  virtual bool PointerAt(std::optional<CanvasPoint> /*at*/, bool /*pressed*/) { return false; }

  // The pure step: what the page shows of the state at the canvas, its
  // header fitted to the surface's font.
  virtual std::unique_ptr<PageView> Compute(DrawingSurface& surface, const SessionState& state,
                                            const WorkshopCanvas& canvas) = 0;
  // The renderer's numbers: the page's samples in time and its frequency
  // data; an empty text where the page has none.
  virtual std::string SamplesCsv(const SessionState& /*state*/) const { return {}; }
  virtual std::string SpectrumCsv(const SessionState& /*state*/) const { return {}; }
};

}  // namespace spektralyse

namespace spektralyse {

// A whole number from ... to written as text, nothing else.
std::optional<int> WholeNumberIn(std::string_view text, int from, int to);

}  // namespace spektralyse
