#pragma once

// The three colour states of the drawing (white coloured, white monochrome,
// black) and the clearing of the canvas in the window colour.

#include "drawing_surface.h"

namespace spektralyse {

inline constexpr Color kBlack = 0x000000;
inline constexpr Color kWhite = 0xFFFFFF;
inline constexpr Color kGridOnBlack = 0x808080;
inline constexpr Color kGridOnWhite = 0xC0C0C0;
inline constexpr Color kCurveOnBlack = 0x00FFFF;
inline constexpr Color kCurveOnWhite = 0xFF0000;
inline constexpr Color kAccentOnBlack = 0x0000FF;
inline constexpr Color kAccentOnWhite = 0x0000FF;

struct ColorScheme {
  bool white_background = true;  // white (true) or black (false) window background
  bool color_mode = true;        // coloured (true) or monochrome (false) on white
  Color window_color = kWhite;
  Color axis_color = kBlack;            // frames, axes, ticks, labels and all text
  Color curve_color = kCurveOnWhite;    // the main curves
  Color accent_color = kAccentOnWhite;  // the second kind of curve
  Color grid_color = kGridOnWhite;      // the dotted grid lines
};

// Sets the colours of the state that the two flags select.
void SetSchemeColors(ColorScheme& scheme);

// Paints the whole client area in the window colour and leaves a clear
// brush with pen and font in axis_color.
void ClearCanvas(DrawingSurface& surface, const ColorScheme& scheme);

}  // namespace spektralyse
