#pragma once

// The application's style with its sizes (the pixel metrics of a slider's
// thickness and handle, a radio button's circle, the tabs' and buttons'
// room around their texts, a layout's margins and spacings) multiplied by
// a factor, for controls that grow with the drawing beside them as their
// fonts grow with their pixel size. A widget takes it with setStyle; its
// children do not inherit it.

#include <QProxyStyle>

namespace spektralyse {

class ScaledStyle final : public QProxyStyle {
 public:
  explicit ScaledStyle(double factor);

  int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override;
  // A spin box's buttons and their arrows, whose sizes no metric gives:
  // the buttons as much wider, at the cost of the edit field, and the
  // arrows as much larger.
  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                       const QWidget* widget = nullptr) const override;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;

 private:
  double factor_;
};

}  // namespace spektralyse
