#include "grid_text_delegate.h"

#include <QApplication>
#include <QPainter>
#include <QTextLayout>

namespace spektralyse {

void GridTextDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
  QStyleOptionViewItem item = option;
  initStyleOption(&item, index);
  const QWidget* widget = item.widget;
  const QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
  const QPalette::ColorGroup group =
      item.state & QStyle::State_Enabled
          ? (item.state & QStyle::State_Active ? QPalette::Normal : QPalette::Inactive)
          : QPalette::Disabled;
  const bool selected = item.state & QStyle::State_Selected;
  painter->save();
  if (selected) {
    painter->fillRect(item.rect, item.palette.brush(group, QPalette::Highlight));
  } else if (item.backgroundBrush.style() != Qt::NoBrush) {
    painter->fillRect(item.rect, item.backgroundBrush);
  }
  const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
  const QRect text_rect = item.rect.adjusted(margin, 0, -margin, 0);
  // One line, laid out and placed as the toolkit places it, laid out once.
  QTextOption text_option;
  text_option.setWrapMode(QTextOption::ManualWrap);
  text_option.setTextDirection(item.direction);
  text_option.setAlignment(QStyle::visualAlignment(item.direction, item.displayAlignment));
  QTextLayout layout(item.text, item.font);
  layout.setTextOption(text_option);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  line.setLineWidth(text_rect.width());
  line.setPosition(QPointF(0, 0));
  layout.endLayout();
  const QSize size = QSizeF(line.naturalTextWidth(), line.height()).toSize();
  const QRect placed = QStyle::alignedRect(item.direction, item.displayAlignment, size, text_rect);
  painter->setPen(item.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
  layout.draw(painter, placed.topLeft());
  painter->restore();
  if (item.state & QStyle::State_HasFocus) {
    QStyleOptionFocusRect focus;
    focus.QStyleOption::operator=(item);
    focus.rect = item.rect;
    focus.state |= QStyle::State_KeyboardFocusChange;
    focus.backgroundColor =
        item.palette.color(group, selected ? QPalette::Highlight : QPalette::Window);
    style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
  }
}

}  // namespace spektralyse
