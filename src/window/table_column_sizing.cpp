#include "table_column_sizing.h"

#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QTableWidget>

namespace spektralyse {
namespace {

// How near the pointer must be to a column's right edge to take it.
constexpr int kEdgeReach = 3;
constexpr int kNarrowestColumn = 8;

class ColumnSizer final : public QObject {
 public:
  explicit ColumnSizer(QTableWidget& table) : QObject(&table), table_(table) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
        return Press(static_cast<QMouseEvent*>(event));
      case QEvent::MouseMove:
        return Move(static_cast<QMouseEvent*>(event));
      case QEvent::MouseButtonRelease:
        if (column_ < 0) return false;
        column_ = -1;
        return true;
      default:
        return false;
    }
  }

 private:
  // The column whose right edge lies at x in the header row, or -1.
  int EdgeAt(QPoint at) const {
    if (at.y() >= table_.rowHeight(0)) return -1;
    for (int column = 0; column < table_.columnCount(); ++column) {
      const int edge = table_.columnViewportPosition(column) + table_.columnWidth(column);
      if (std::abs(at.x() - edge) <= kEdgeReach) return column;
    }
    return -1;
  }

  bool Press(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return false;
    column_ = EdgeAt(event->position().toPoint());
    return column_ >= 0;
  }

  bool Move(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (column_ >= 0) {
      const int left = table_.columnViewportPosition(column_);
      table_.setColumnWidth(column_, std::max(kNarrowestColumn, at.x() - left));
      return true;
    }
    if (EdgeAt(at) >= 0) {
      table_.viewport()->setCursor(Qt::SplitHCursor);
    } else {
      table_.viewport()->unsetCursor();
    }
    return false;
  }

  QTableWidget& table_;
  int column_ = -1;  // the column being resized
};

}  // namespace

void MakeHeadersFixedAndColumnsResizable(QTableWidget& table) {
  for (int row = 0; row < table.rowCount(); ++row) {
    for (int column = 0; column < table.columnCount(); ++column) {
      if (row != 0 && column != 0) continue;
      // Shown, but no data to select.
      QTableWidgetItem* cell = table.item(row, column);
      cell->setFlags(cell->flags() & ~Qt::ItemIsSelectable);
    }
  }
  table.viewport()->setMouseTracking(true);
  table.viewport()->installEventFilter(new ColumnSizer(table));
}

}  // namespace spektralyse
