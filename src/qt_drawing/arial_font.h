#pragma once

// The program's typeface, "Arial" (fontconfig resolves it to Liberation
// Sans, which has Arial's metrics), at a character height in pixels: the
// window, its controls and its canvas all use it.
//
// The window's texts and the drawing's labels are placed for Arial's
// widths: where neither Arial nor Liberation Sans is installed, fontconfig
// gives a wider typeface and texts run into each other.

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

// The family the toolkit draws for "Arial" (with a GUI application).
QString ResolvedArialFamily();

// Whether a family has Arial's metrics: Arial itself or Liberation Sans.
bool HasArialMetrics(const QString& family);

}  // namespace spektralyse
