#pragma once

// The Fourier workshop ("Fourier-Werkstatt"): a second window that views
// the session the main window shows, on three pages (partial sums, from
// the series to the integral, energy and bandwidth).
//
//   session change -> the shown page computes its view and draws it
//   workshop control -> the workshop's own choices (N, the harmonic alone,
//                       page 2's T and its mode) -> the page draws again
//
// The workshop only reads the session: its choices are its own, so using
// it or closing it leaves the main window as it was. Its work is in
// workshop_window.cpp (building, following the session) and
// workshop_controls.cpp (the controls of pages 1 and 2 and the animation
// of T).

#include <QRect>
#include <QWidget>
#include <array>
#include <optional>

#include "coalesced_call.h"
#include "session.h"
#include "text_bindings.h"
#include "workshop_computer.h"
#include "workshop_view.h"

class QButtonGroup;
class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;
class QStyle;
class QTabWidget;
class QTimer;

namespace spektralyse {

class WorkshopCanvasWidget;

class WorkshopWindow final : public QWidget {
  Q_OBJECT

 public:
  // A window of its own (also with a parent, which then only owns it). The
  // session must outlive it.
  explicit WorkshopWindow(Session& session, QWidget* parent = nullptr);
  ~WorkshopWindow() override;

  // The workshop's own choices, as its controls set them.
  const WorkshopChoices& Choices() const { return choices_; }
  // The page's canvas: its last view and image.
  const WorkshopCanvasWidget& Canvas(WorkshopPage page) const;
  // Whether T is being played.
  bool Playing() const;
  // Full screen (F11) or back to the window it was.
  void ToggleFullScreen();

 protected:
  void hideEvent(QHideEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // workshop_window.cpp
  QWidget* BuildPartialSumPage();
  QWidget* BuildLinePage();
  QWidget* BuildEnergyPage();
  void NameControls();
  // The controls' fonts and sizes at the pages' scale.
  void ScaleControls(double scale);
  void ShowSession();
  void RedrawPage(WorkshopPage page);
  WorkshopView ComputePage(WorkshopPage page, const WorkshopCanvas& canvas);

  // workshop_controls.cpp
  void SetOrder(int order);
  void ChooseHarmonic(int harmonic);
  void HoverStrip(int x, int y);
  void ClickStrip(int x, int y);
  void LeaveStrip();
  void LinePeriodMoved(int position);
  void ShowLinePeriod();
  void ChooseLineMode(bool times_period);
  void TogglePlaying();
  void PlayStep();

  Session& session_;
  int subscription_ = 0;
  // A change of the session is drawn once per round of the event loop, so
  // that a drag in the main window costs one drawing of the page however
  // many moves it makes meanwhile.
  CoalescedCall session_redraw_{this, [this] { ShowSession(); }};
  WorkshopComputer computer_;
  WorkshopChoices choices_;
  // The harmonic under the mouse on the strip; it is shown alone instead
  // of the chosen one while the mouse is there.
  std::optional<int> hovered_harmonic_;
  // Where the window was before it went full screen.
  QRect normal_geometry_;
  // The scale the controls are shown at, and their style at it (a child of
  // the window, so that it outlives every control).
  double controls_scale_ = 0.0;
  QStyle* controls_style_ = nullptr;

  // Every text of the controls, for a change of language.
  TextBindings texts_;
  QTabWidget* pages_ = nullptr;
  std::array<WorkshopCanvasWidget*, 3> canvases_{};
  QSlider* order_slider_ = nullptr;
  QSpinBox* order_box_ = nullptr;
  QSpinBox* harmonic_box_ = nullptr;
  QSlider* period_slider_ = nullptr;
  QLabel* period_value_ = nullptr;
  QPushButton* play_button_ = nullptr;
  QButtonGroup* line_mode_ = nullptr;
  QTimer* play_timer_ = nullptr;
};

// Shows the session's workshop: made on first use as a window owned by
// `owner` (the main window), shown again as it was left after it was
// closed, and raised and activated either way.
WorkshopWindow& ShowWorkshop(Session& session, QWidget& owner);

}  // namespace spektralyse
