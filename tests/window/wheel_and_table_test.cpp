// The lists change on the wheel only while they have the focus, and the
// coefficient table's columns are resized by dragging their edges in the
// header row, whose cells (like those of the label column) are no data.

#include <QTableWidget>
#include <QWheelEvent>

#include "window_fixture.h"

namespace spektralyse {
namespace {

void Wheel(QWidget* widget, int notches) {
  const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
  QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), QPoint(0, -120 * notches), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(widget, &wheel);
}

TEST_F(WindowTest, TheWheelChangesOnlyAFocusedList) {
  for (const char* name : {"CBwahl", "CB_T", "CB_fmax"}) {
    SCOPED_TRACE(name);
    QComboBox* list = Combo(name);
    EXPECT_EQ(list->focusPolicy(), Qt::StrongFocus);
    const int item = list->currentIndex();
    const SupportPoints points = form_->Points();
    Wheel(list, 1);
    EXPECT_EQ(list->currentIndex(), item);
    EXPECT_EQ(form_->Points(), points);
    EXPECT_FALSE(list->hasFocus());
  }
  Combo("CBwahl")->setFocus(Qt::TabFocusReason);
  Wheel(Combo("CBwahl"), 1);
  EXPECT_EQ(Combo("CBwahl")->currentIndex(), 1);
}

TEST_F(WindowTest, TableColumnsResizeAndHeadersAreNoData) {
  Choose("CB_T", Qt::Key_Down);
  Click("B_koeff");
  auto* table = Child<QTableWidget>("SG_koeff");
  ASSERT_TRUE(table->isVisible());
  QWidget* cells = table->viewport();
  const int edge = table->columnViewportPosition(1) + table->columnWidth(1);
  QTest::mousePress(cells, Qt::LeftButton, Qt::NoModifier, QPoint(edge, 10));
  QMouseEvent move(QEvent::MouseMove, QPointF(edge - 60, 10),
                   cells->mapToGlobal(QPointF(edge - 60, 10)), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QApplication::sendEvent(cells, &move);
  QTest::mouseRelease(cells, Qt::LeftButton, Qt::NoModifier, QPoint(edge - 60, 10));
  EXPECT_EQ(table->columnWidth(1), 190 - 60);
  EXPECT_EQ(table->columnWidth(2), 190);

  table->selectAll();
  for (const QModelIndex& index : table->selectionModel()->selectedIndexes()) {
    EXPECT_GT(index.row(), 0);
    EXPECT_GT(index.column(), 0);
  }
  EXPECT_EQ(table->selectionModel()->selectedIndexes().size(), 16 * 4);
}

}  // namespace
}  // namespace spektralyse
