// The controls of the workshop's pages: N by slider and spin box, the
// harmonic shown alone by spin box or by the mouse on the strip, page 2's
// T by its logarithmic slider or played, and the lines' mode.

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <cmath>

#include "workshop_canvas.h"
#include "workshop_period_slider.h"
#include "workshop_periods.h"
#include "workshop_texts.h"
#include "workshop_window.h"

namespace spektralyse {

void WorkshopWindow::SetOrder(int order) {
  if (order == choices_.order) return;
  choices_.order = order;
  // The other control shows the same N without reporting it back.
  const QSignalBlocker slider(order_slider_);
  const QSignalBlocker box(order_box_);
  order_slider_->setValue(order);
  order_box_->setValue(order);
  RedrawPage(WorkshopPage::kPartialSums);
}

void WorkshopWindow::ChooseHarmonic(int harmonic) {
  choices_.harmonic = harmonic;
  RedrawPage(WorkshopPage::kPartialSums);
}

void WorkshopWindow::HoverStrip(int x, int y) {
  const WorkshopView& view = Canvas(WorkshopPage::kPartialSums).View();
  std::optional<int> harmonic;
  if (view.pulse_ready) harmonic = HarmonicAt(view.partial_sums.strip, x, y);
  if (harmonic == hovered_harmonic_) return;
  hovered_harmonic_ = harmonic;
  RedrawPage(WorkshopPage::kPartialSums);
}

void WorkshopWindow::ClickStrip(int x, int y) {
  const WorkshopView& view = Canvas(WorkshopPage::kPartialSums).View();
  if (!view.pulse_ready) return;
  if (const std::optional<int> harmonic = HarmonicAt(view.partial_sums.strip, x, y)) {
    harmonic_box_->setValue(*harmonic);
  }
}

void WorkshopWindow::LeaveStrip() {
  if (!hovered_harmonic_) return;
  hovered_harmonic_.reset();
  RedrawPage(WorkshopPage::kPartialSums);
}

void WorkshopWindow::LinePeriodMoved(int position) {
  choices_.line_period = SliderPeriod(PrepareSignal(session_.State().points), position);
  ShowLinePeriod();
  RedrawPage(WorkshopPage::kSeriesToIntegral);
}

void WorkshopWindow::ShowLinePeriod() {
  const PreparedSignal signal = PrepareSignal(session_.State().points);
  const long double period = LinePeriod(session_.State(), signal, choices_);
  // Set from here, the slider's move is no choice of the user.
  const QSignalBlocker blocker(period_slider_);
  period_slider_->setValue(SliderPosition(signal, period));
  period_value_->setText(LinePeriodValueText(period));
}

void WorkshopWindow::ChooseLineMode(bool times_period) {
  choices_.lines_times_period = times_period;
  RedrawPage(WorkshopPage::kSeriesToIntegral);
}

bool WorkshopWindow::Playing() const { return play_timer_->isActive(); }

void WorkshopWindow::TogglePlaying() {
  if (Playing()) {
    play_timer_->stop();
  } else {
    // From the start again once T has reached the end.
    const PreparedSignal signal = PrepareSignal(session_.State().points);
    choices_.line_period = PlayStartPeriod(signal, LinePeriod(session_.State(), signal, choices_));
    play_timer_->start();
  }
  play_button_->setText(PlayButtonText(Playing()));
}

void WorkshopWindow::PlayStep() {
  const PreparedSignal signal = PrepareSignal(session_.State().points);
  const long double period =
      NextPlayedPeriod(signal, LinePeriod(session_.State(), signal, choices_));
  choices_.line_period = period;
  ShowLinePeriod();
  RedrawPage(WorkshopPage::kSeriesToIntegral);
  if (period >= kLongestLinePeriod) TogglePlaying();
}

}  // namespace spektralyse
