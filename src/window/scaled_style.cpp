#include "scaled_style.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionSpinBox>
#include <algorithm>
#include <cmath>

namespace spektralyse {
namespace {

int Scaled(int size, double factor) { return static_cast<int>(std::lround(size * factor)); }

}  // namespace

ScaledStyle::ScaledStyle(double factor)
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name())), factor_(factor) {}

int ScaledStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                             const QWidget* widget) const {
  const int size = QProxyStyle::pixelMetric(metric, option, widget);
  switch (metric) {
    // Sizes of their own. Others are derived from these (through this
    // style) or from a control's rectangle, and grow with them; scaled once
    // more, they would grow twice.
    case PM_SliderThickness:
    case PM_SliderLength:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ButtonMargin:
    case PM_TabBarTabHSpace:
    case PM_TabBarTabVSpace:
    case PM_LayoutLeftMargin:
    case PM_LayoutTopMargin:
    case PM_LayoutRightMargin:
    case PM_LayoutBottomMargin:
    case PM_LayoutHorizontalSpacing:
    case PM_LayoutVerticalSpacing:
      // Negative values stand for "the default", not for sizes.
      return size > 0 ? Scaled(size, factor_) : size;
    default:
      return size;
  }
}

QRect ScaledStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                  SubControl part, const QWidget* widget) const {
  const QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
  const auto* spin_box = qstyleoption_cast<const QStyleOptionSpinBox*>(option);
  if (control != CC_SpinBox || spin_box == nullptr || factor_ <= 1.0) return rect;
  // The buttons of a box 1 / factor the size, as wide as the factor makes
  // them; their height is the box's own.
  QStyleOptionSpinBox smaller(*spin_box);
  smaller.rect.setSize(option->rect.size() / factor_);
  const int width =
      Scaled(QProxyStyle::subControlRect(control, &smaller, SC_SpinBoxUp, widget).width(), factor_);
  const QRect up = QProxyStyle::subControlRect(control, option, SC_SpinBoxUp, widget);
  const int wider = std::max(0, width - up.width());
  switch (part) {
    case SC_SpinBoxUp:
    case SC_SpinBoxDown:
      return rect.adjusted(-wider, 0, 0, 0);
    case SC_SpinBoxEditField:
      return rect.adjusted(0, 0, -wider, 0);
    default:
      return rect;
  }
}

void ScaledStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                QPainter* painter, const QWidget* widget) const {
  if ((element != PE_IndicatorSpinUp && element != PE_IndicatorSpinDown) || factor_ <= 1.0) {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  // The arrow the style draws on a button 1 / factor the size, magnified
  // about the button's centre.
  const QPointF centre = QRectF(option->rect).center();
  const auto draw = [&](auto copy) {
    const QSizeF size = QSizeF(copy.rect.size()) / factor_;
    copy.rect = QRectF(centre - QPointF(size.width(), size.height()) / 2, size).toRect();
    painter->save();
    painter->translate(centre);
    painter->scale(factor_, factor_);
    painter->translate(-centre);
    QProxyStyle::drawPrimitive(element, &copy, painter, widget);
    painter->restore();
  };
  if (const auto* spin_box = qstyleoption_cast<const QStyleOptionSpinBox*>(option)) {
    draw(*spin_box);
  } else {
    draw(*option);
  }
}

}  // namespace spektralyse
