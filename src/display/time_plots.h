#pragma once

// The left strip: the single-shot signal U(t) with its support points, and
// with a period chosen the periodic continuation Up(t), plus the two header
// bands across the whole drawing area. The period list and the frequency
// list sit in the lower band at fixed places that the window owns; this
// drawing leaves room for them.

#include <string>
#include <vector>

#include "drawing_surface.h"
#include "time_frame.h"
#include "view.h"

namespace spektralyse {

// Draws the header bands and both time plots onto a cleared canvas.
void DrawTimePlots(DrawingSurface& surface, const View& view);

// The lower band's fundamental frequency as it writes it, with a period:
// "GRUNDFREQUENZ = 0.250 Hz".
std::string FundamentalFrequencyText(const View& view);

// The upper plot's frame, where U(t) and its support points are drawn.
TimeFrame SingleShotFrame(const View& view);

struct CanvasPoint {
  int x = 0;
  int y = 0;
  bool operator==(const CanvasPoint&) const = default;
};
// The centres of the support points' circles on U(t), points 1 ... count
// (index 0 unused).
std::vector<CanvasPoint> SupportPointMarks(const View& view);

}  // namespace spektralyse
