#pragma once

// Start-up facts that depend only on numbers: the hint about an unsuitable
// screen, where the window stands, and its caption.

#include <optional>
#include <string>

namespace spektralyse {

inline constexpr int kWindowOuterWidth = 1024;
inline constexpr int kWindowOuterHeight = 740;
// The client area: the outer size less a classic single frame and caption.
inline constexpr int kClientWidth = 1018;
inline constexpr int kClientHeight = 714;

// The hint shown before the window opens, if any: the screen is small
// (below 1024 x 768) and/or does not report 96 dpi.
std::optional<std::string> ScreenHint(bool is_96_dpi, int screen_width, int screen_height);

struct WindowPosition {
  int left = 0;
  int top = 0;
};

// Centred, with 28 pixels kept free below the window; the division truncates
// toward zero, also for a screen smaller than the window.
WindowPosition PlaceWindow(int screen_width, int screen_height);

// "   PROGRAMM   SPEKTRALYSE    ", the attribution, "   Version 07.01   Stand 06.09.15".
std::string WindowCaption();

}  // namespace spektralyse
