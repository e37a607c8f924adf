#pragma once

// The Fourier workshop ("Fourier-Werkstatt"): a second window, the desktop's
// face of the program's workshop (workshop_controller.h). Its tabs are the
// registered pages; each shows its picture and, below it, its controls in
// rows, built from the page's description.
//
//   control moved -> Program::WorkshopControlSet -> frame -> ShowFrame:
//   the controls as the frame says, the shown page drawn again
//
// The workshop only reads the session: its choices are its own, so using
// it or closing it leaves the main window as it was.

#include <QRect>
#include <QWidget>
#include <map>
#include <string>
#include <vector>

#include "coalesced_call.h"
#include "program.h"

class QLabel;
class QStyle;
class QTabWidget;
class QTimer;

namespace spektralyse {

class WorkshopCanvasWidget;

class WorkshopWindow final : public QWidget {
  Q_OBJECT

 public:
  // A window of its own (also with a parent, which then only owns it). The
  // program must outlive it.
  explicit WorkshopWindow(Program& program, QWidget* parent = nullptr);

  // The canvas of page `index` (the registry's order): its last view and image.
  const WorkshopCanvasWidget& Canvas(int index) const { return *canvases_.at(index); }
  // Whether a page plays.
  bool Playing() const { return program_.Workshop().Playing(); }
  // Full screen (F11) or back to the window it was.
  void ToggleFullScreen();
  // The program's frame: the controls set as it says (without reporting
  // back), the shown page drawn again where it asks.
  void ShowFrame(const Frame& frame);

 protected:
  void hideEvent(QHideEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QWidget* BuildPage(int index);
  QWidget* BuildControl(const PageControl& control);
  void ShowTexts();
  // The controls' fonts and sizes at the pages' scale.
  void ScaleControls(double scale);
  void RedrawShownPage();

  Program& program_;
  // The shown page is drawn once per round of the event loop, so that a
  // drag in the main window costs one drawing however many moves it makes.
  CoalescedCall redraw_{this, [this] { RedrawShownPage(); }};
  // Where the window was before it went full screen.
  QRect normal_geometry_;
  // The scale the controls are shown at, and their style at it (a child of
  // the window, so that it outlives every control).
  double controls_scale_ = 0.0;
  QStyle* controls_style_ = nullptr;

  QTabWidget* pages_ = nullptr;
  std::vector<WorkshopCanvasWidget*> canvases_;
  // Every control by object name, its description, and the label before it.
  std::map<std::string, QWidget*> controls_;
  std::map<std::string, PageControl> described_;
  std::map<std::string, QLabel*> labels_;
  QTimer* play_timer_ = nullptr;
  // Set while the window shows a frame: the controls' changes are no user's.
  bool showing_ = false;
};

// Shows the program's workshop: made on first use as a window owned by
// `owner` (the main window), shown again as it was left after it was
// closed, and raised and activated either way.
WorkshopWindow& ShowWorkshop(Program& program, QWidget& owner);

}  // namespace spektralyse
