#pragma once

// Draws a grid cell's one line of text directly, as the toolkit's own item
// drawing does for a line that fits (the same margins, alignment, colours
// and selection), without its general text layout: the coefficient table's
// 64 numbers change on every move of a dragged point.

#include <QStyledItemDelegate>

namespace spektralyse {

class GridTextDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
};

}  // namespace spektralyse
