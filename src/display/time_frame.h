#pragma once

// The two time plots' frames: where a time and a voltage lie on the canvas,
// and, for pointing at the drawing, which time and voltage a pixel stands
// for. The time axis runs from -1 s to the end the period choice gives; the
// voltage axis always shows -1 V ... +1 V, whatever the signal reaches.

#include "pixel_rounding.h"

namespace spektralyse {

inline constexpr long double kAxisMin = -1.0L;
inline constexpr long double kVoltageMin = -1.0L;
inline constexpr long double kVoltageSpan = 2.0L;

inline constexpr int kPlotLeft = 200;
inline constexpr int kPlotWidth = 366;
inline constexpr int kBoxHeight = 324;
inline constexpr int kMargin = 22;
inline constexpr int kPlotHeight = 280;
inline constexpr int kUpperBoxTop = 29;
inline constexpr int kLowerBoxTop = 389;

// One of the two plots: the time axis is shared, the rows depend on the box.
class TimeFrame {
 public:
  TimeFrame(long double t_max, int box_top) : t_max_(t_max), box_top_(box_top) {}

  int X(long double t) const {
    return kPlotLeft + Nearest((t - kAxisMin) / (t_max_ - kAxisMin) * kPlotWidth);
  }
  int Y(long double u) const {
    return BaseRow() - Nearest((u - kVoltageMin) / kVoltageSpan * kPlotHeight);
  }
  // The time and the voltage at a point of the canvas, unrounded.
  long double TimeAt(double x) const {
    return kAxisMin + (static_cast<long double>(x) - kPlotLeft) / kPlotWidth * (t_max_ - kAxisMin);
  }
  long double VoltageAt(double y) const {
    return kVoltageMin + (BaseRow() - static_cast<long double>(y)) / kPlotHeight * kVoltageSpan;
  }
  long double t_max() const { return t_max_; }
  int box_top() const { return box_top_; }
  int TopRow() const { return box_top_ + kMargin; }                // +1 V
  int BaseRow() const { return box_top_ + kBoxHeight - kMargin; }  // -1 V
  int ZeroRow() const { return Y(0.0L); }
  int Right() const { return kPlotLeft + kPlotWidth; }

 private:
  long double t_max_;
  int box_top_;
};

}  // namespace spektralyse
