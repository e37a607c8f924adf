#pragma once

// Start-up facts that depend only on numbers: the window's size and where
// it stands on the screen.

#include "form_description.h"

namespace spektralyse {

inline constexpr int kWindowOuterWidth = 1024;
inline constexpr int kWindowOuterHeight = 740;
// The client area, the form: the outer size less a classic single frame
// and caption.
inline constexpr int kClientWidth = kFormWidth;
inline constexpr int kClientHeight = kFormHeight;
// The window is laid out for a screen of at least this size.
inline constexpr int kSmallestScreenWidth = 1024;
inline constexpr int kSmallestScreenHeight = 768;

struct WindowPosition {
  int left = 0;
  int top = 0;
};

// Centred, with 28 pixels kept free below the window; the division truncates
// toward zero, also for a screen smaller than the window.
WindowPosition PlaceWindow(int screen_width, int screen_height);

}  // namespace spektralyse
