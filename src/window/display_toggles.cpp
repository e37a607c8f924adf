// The colour buttons and the button of the coefficient table.

#include <QGroupBox>
#include <QPushButton>
#include <QTableWidget>

#include "main_window.h"

namespace spektralyse {
namespace {

QColor ToQColor(Color color) { return QColor(RedOf(color), GreenOf(color), BlueOf(color)); }

}  // namespace

void Form1::ApplyColorScheme() {
  B_sw_->setVisible(scheme_.white_background);
  SetSchemeColors(scheme_);
  ApplyWindowColors();
  RedrawAll();
}

void Form1::ApplyWindowColors() {
  // The scale's radio group stands on the drawing and takes its colours.
  QPalette palette = RGlinear_->palette();
  palette.setColor(QPalette::Window, ToQColor(scheme_.window_color));
  palette.setColor(QPalette::WindowText, ToQColor(scheme_.axis_color));
  palette.setColor(QPalette::ButtonText, ToQColor(scheme_.axis_color));
  RGlinear_->setPalette(palette);
}

void Form1::BhintergrundClick() {
  scheme_.white_background = !scheme_.white_background;
  ApplyColorScheme();
}

void Form1::B_swClick() {
  scheme_.color_mode = !scheme_.color_mode;
  ApplyColorScheme();
}

void Form1::B_koeffClick() {
  // The press on the button takes the focus first; a point count taken on
  // leaving its edit hides the button and the table, and the release must
  // not bring the table back without its button.
  if (B_koeff_->isHidden()) return;
  SG_koeff_->setVisible(SG_koeff_->isHidden());
  // The grid covered the upper plots; they are drawn again when it goes.
  if (SG_koeff_->isHidden()) RedrawAll();
}

}  // namespace spektralyse
