#include "color_scheme.h"

namespace spektralyse {

ColorScheme SchemeOf(bool white_background, bool color_mode) {
  ColorScheme scheme;
  scheme.white_background = white_background;
  scheme.color_mode = color_mode;
  if (!white_background) {
    scheme.window_color = kBlack;
    scheme.axis_color = kWhite;
    scheme.curve_color = kCurveOnBlack;
    scheme.accent_color = kAccentOnBlack;
    scheme.grid_color = kGridOnBlack;
  } else if (!color_mode) {
    scheme.curve_color = kBlack;
    scheme.accent_color = kBlack;
    scheme.grid_color = kBlack;
  }
  return scheme;
}

}  // namespace spektralyse
