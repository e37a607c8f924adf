#pragma once

// The program's typeface, "Arial" (fontconfig resolves it to Liberation
// Sans, which has Arial's metrics), at a character height in pixels: the
// window, its controls and its canvas all use it.

#include <QFont>
#include <QString>

namespace spektralyse {

// The window's own height, which the canvas text shares.
inline constexpr int kWindowFontPixels = 11;

inline QFont ArialFont(int pixel_height) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(pixel_height);
  return font;
}

}  // namespace spektralyse
