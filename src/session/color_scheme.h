#pragma once

// The three colour states of the drawing: white and coloured, white and
// monochrome, and black (which has a single look whatever the monochrome
// flag says).

#include <cstdint>

namespace spektralyse {

// A 24-bit colour written $00BBGGRR: blue in the high byte, red in the low one.
using Color = std::uint32_t;

inline constexpr Color RgbColor(int r, int g, int b) {
  return static_cast<Color>(r) | static_cast<Color>(g) << 8 | static_cast<Color>(b) << 16;
}
inline constexpr int RedOf(Color c) { return static_cast<int>(c & 0xFF); }
inline constexpr int GreenOf(Color c) { return static_cast<int>((c >> 8) & 0xFF); }
inline constexpr int BlueOf(Color c) { return static_cast<int>((c >> 16) & 0xFF); }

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

// The colours of the state the two flags select.
ColorScheme SchemeOf(bool white_background, bool color_mode);

}  // namespace spektralyse
