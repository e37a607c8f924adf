// The colour buttons and the button of the coefficient table.

#include <QGroupBox>
#include <QPushButton>

#include "main_window.h"

namespace spektralyse {
namespace {

QColor ToQColor(Color color) { return QColor(RedOf(color), GreenOf(color), BlueOf(color)); }

}  // namespace

void MainWindow::ApplyWindowColors() {
  const SessionState& state = session_.State();
  // The monochrome button works on the white background only.
  B_sw_->setVisible(state.white_background);
  const ColorScheme scheme = SchemeOf(state.white_background, state.color_mode);
  // The scale's radio group stands on the drawing and takes its colours.
  QPalette palette = RGlinear_->palette();
  palette.setColor(QPalette::Window, ToQColor(scheme.window_color));
  palette.setColor(QPalette::WindowText, ToQColor(scheme.axis_color));
  palette.setColor(QPalette::ButtonText, ToQColor(scheme.axis_color));
  RGlinear_->setPalette(palette);
}

void MainWindow::InvertClicked() { session_.ToggleBackground(); }

void MainWindow::MonochromeClicked() { session_.ToggleColorMode(); }

void MainWindow::TableButtonClicked() {
  // The press on the button takes the focus first; a point count taken on
  // leaving its edit hides the button and the table, and the release must
  // not bring the table back without its button.
  session_.ToggleTable();
}

}  // namespace spektralyse
