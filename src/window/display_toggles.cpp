// The colours of the controls that stand on the drawing.

#include <QGroupBox>
#include <QPushButton>

#include "main_window.h"

namespace spektralyse {
namespace {

QColor ToQColor(Color color) { return QColor(RedOf(color), GreenOf(color), BlueOf(color)); }

}  // namespace

void MainWindow::ApplyWindowColors(const FormShown& shown) {
  const SessionState& state = session_.State();
  B_sw_->setVisible(shown.monochrome_button);
  const ColorScheme scheme = SchemeOf(state.white_background, state.color_mode);
  // The scale's radio group stands on the drawing and takes its colours.
  QPalette palette = RGlinear_->palette();
  palette.setColor(QPalette::Window, ToQColor(scheme.window_color));
  palette.setColor(QPalette::WindowText, ToQColor(scheme.axis_color));
  palette.setColor(QPalette::ButtonText, ToQColor(scheme.axis_color));
  RGlinear_->setPalette(palette);
}

}  // namespace spektralyse
