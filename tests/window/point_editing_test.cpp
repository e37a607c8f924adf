// Shaping the pulse on the drawing with the mouse and the keyboard, and
// undoing it: the real window on the offscreen platform.

#include <QAccessible>
#include <QContextMenuEvent>
#include <QTimer>
#include <QToolTip>

#include "edit_history.h"
#include "entry_rules.h"
#include "number_text.h"
#include "time_plots.h"
#include "window_fixture.h"

namespace spektralyse {
namespace {

class PointEditingTest : public WindowTest {
 protected:
  QPoint Mark(int k) const {
    const std::vector<CanvasPoint> marks = SupportPointMarks(form_->CurrentView());
    return {marks[static_cast<std::size_t>(k)].x, marks[static_cast<std::size_t>(k)].y};
  }
  void Move(QPoint to, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
            Qt::MouseButtons held = Qt::LeftButton) {
    QMouseEvent move(QEvent::MouseMove, to, form_->mapToGlobal(to), Qt::NoButton, held, modifiers);
    QApplication::sendEvent(form_.get(), &move);
  }
  void Drag(int k, QPoint offset) {
    const QPoint from = Mark(k);
    QTest::mousePress(form_.get(), Qt::LeftButton, Qt::NoModifier, from);
    Move(from + offset / 2);
    Move(from + offset);
    QTest::mouseRelease(form_.get(), Qt::LeftButton, Qt::NoModifier, from + offset);
  }
};

// Preset 1: the rectangle from -0.9995 s to 0.9995 s; its second point at
// (-0.9995 s, 1 V) dragged right and down.
TEST_F(PointEditingTest, ADragMovesThePointItsEditsAndThePlots) {
  const QImage before = form_->Canvas().copy();
  const SupportPoints points = form_->Points();
  Drag(2, QPoint(40, 50));
  const SupportPoints& moved = form_->Points();
  EXPECT_GT(moved.t[2], points.t[2]);
  EXPECT_LT(moved.u[2], 1.0L);
  EXPECT_EQ(Edit("Et2")->text().toStdString(), FormatSupportValue(moved.t[2]));
  EXPECT_EQ(Edit("Eu2")->text().toStdString(), FormatSupportValue(moved.u[2]));
  // On the 0.001 grid, the same value as its text typed.
  EXPECT_EQ(moved.t[2], CheckValueText(FormatFixed(moved.t[2], 0, 3)).value);
  EXPECT_EQ(moved.u[2], CheckValueText(FormatFixed(moved.u[2], 0, 3)).value);
  EXPECT_FALSE(form_->Canvas() == before);
  EXPECT_EQ(form_->History().Count(), 1u);

  // Ctrl+Z brings back the very same drawing.
  QTest::keyClick(form_.get(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(form_->Points(), points);
  EXPECT_TRUE(form_->Canvas() == before);
  QTest::keyClick(form_.get(), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(form_->Points().t[2], moved.t[2]);
}

// However many pointer moves arrive before the window gets to draw, it
// draws once.
TEST_F(PointEditingTest, AHundredMovesQueueOneDrawing) {
  const QPoint from = Mark(3);
  QTest::mousePress(form_.get(), Qt::LeftButton, Qt::NoModifier, from);
  const long drawn = form_->RedrawCount();
  for (int move = 1; move <= 100; ++move) Move(from + QPoint(-move / 2, move));
  EXPECT_EQ(form_->RedrawCount(), drawn);
  QCoreApplication::processEvents();
  EXPECT_EQ(form_->RedrawCount(), drawn + 1);
  QTest::mouseRelease(form_.get(), Qt::LeftButton, Qt::NoModifier, from + QPoint(-50, 100));
  EXPECT_EQ(form_->History().Count(), 1u);
}

TEST_F(PointEditingTest, DoubleClicksInsertAndRemove) {
  // The top of the rectangle, between points 2 and 3.
  const QPoint top = (Mark(2) + Mark(3)) / 2;
  QTest::mouseDClick(form_.get(), Qt::LeftButton, Qt::NoModifier, top);
  ASSERT_EQ(form_->Points().count, 5);
  EXPECT_EQ(form_->Points().u[3], 1.0L);
  EXPECT_EQ(Edit("Enstuetz")->text(), "  5");
  QTest::mouseDClick(form_.get(), Qt::LeftButton, Qt::NoModifier, Mark(3));
  EXPECT_EQ(form_->Points().count, 4);
  EXPECT_EQ(form_->History().Count(), 2u);
}

TEST_F(PointEditingTest, TheKeyboardChoosesMovesAndRemoves) {
  QTest::keyClick(form_.get(), Qt::Key_F3);
  ASSERT_EQ(QApplication::focusWidget(), form_.get());
  EXPECT_EQ(form_->SelectedPoint(), 1);
  QTest::keyClick(form_.get(), Qt::Key_Right, Qt::ControlModifier);
  EXPECT_EQ(form_->SelectedPoint(), 2);
  QTest::keyClick(form_.get(), Qt::Key_PageDown);
  EXPECT_EQ(form_->Points().u[2], CheckValueText("0.9").value);
  QTest::keyClick(form_.get(), Qt::Key_Right);
  EXPECT_EQ(form_->Points().t[2], CheckValueText("-0.999").value);
  EXPECT_EQ(form_->accessibleName(), "Stützstelle 2: t = -0.9990 s, u = +0.9000 V");
  // The first point stays at 0 V.
  QTest::keyClick(form_.get(), Qt::Key_Left, Qt::ControlModifier);
  QTest::keyClick(form_.get(), Qt::Key_Up);
  EXPECT_EQ(form_->Points().u[1], 0.0L);
}

// Ctrl+Z from an edit that has nothing of its own to undo undoes the
// session's last step: here a typed voltage.
TEST_F(PointEditingTest, UndoReachesTheWindowFromAnEdit) {
  TypeAndTab("Eu2", QStringLiteral("0.5"));
  ASSERT_EQ(Focused(), Edit("Et3"));
  QTest::keyClick(Focused(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(form_->Points().u[2], 1.0L);
  EXPECT_EQ(Edit("Eu2")->text(), "+1.0000");
}

// A right click during a drag opens the menu, which takes the left
// release: the drag ends there, and a later move without a button held
// changes nothing.
TEST_F(PointEditingTest, ADragEndsAtTheMenuAndMovesWithoutAButtonChangeNothing) {
  const QPoint from = Mark(2);
  QTest::mousePress(form_.get(), Qt::LeftButton, Qt::NoModifier, from);
  Move(from + QPoint(10, 20));
  const SupportPoints dragged = form_->Points();
  QTimer::singleShot(0, form_.get(), [] {
    if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
  });
  QContextMenuEvent menu(QContextMenuEvent::Mouse, from + QPoint(10, 20),
                         form_->mapToGlobal(from + QPoint(10, 20)));
  QApplication::sendEvent(form_.get(), &menu);
  EXPECT_EQ(form_->History().Count(), 1u);
  Move(from + QPoint(40, 60), Qt::NoModifier, Qt::NoButton);
  EXPECT_EQ(form_->Points(), dragged);
}

TEST_F(PointEditingTest, EscapePutsTheDraggedPointBack) {
  const SupportPoints points = form_->Points();
  const QPoint from = Mark(2);
  QTest::mousePress(form_.get(), Qt::LeftButton, Qt::NoModifier, from);
  Move(from + QPoint(30, 40));
  ASSERT_FALSE(form_->Points() == points);
  QTest::keyClick(form_.get(), Qt::Key_Escape);
  EXPECT_EQ(form_->Points(), points);
  Move(from + QPoint(50, 50));
  QTest::mouseRelease(form_.get(), Qt::LeftButton, Qt::NoModifier, from + QPoint(50, 50));
  EXPECT_EQ(form_->Points(), points);
  EXPECT_EQ(form_->History().Count(), 0u);
}

// Grabbed a few pixels off its centre, the point does not jump to the
// pointer; it follows the pointer's way, one coordinate at a time.
TEST_F(PointEditingTest, ThePointKeepsItsOffsetToThePointer) {
  const SupportPoints points = form_->Points();
  const QPoint grab = Mark(3) + QPoint(3, -2);
  QTest::mousePress(form_.get(), Qt::LeftButton, Qt::NoModifier, grab);
  Move(grab);
  EXPECT_EQ(form_->Points(), points);
  Move(grab + QPoint(0, 25));
  EXPECT_EQ(form_->Points().t[3], points.t[3]);
  EXPECT_LT(form_->Points().u[3], points.u[3]);
  Move(grab + QPoint(-30, 0));
  EXPECT_EQ(form_->Points().u[3], points.u[3]);
  EXPECT_LT(form_->Points().t[3], points.t[3]);
  QTest::mouseRelease(form_.get(), Qt::LeftButton, Qt::NoModifier, grab + QPoint(-30, 0));
}

// Undoing the count disables the edit that has the focus; its exit check
// must not run inside the undo, or it would record a step there.
TEST_F(PointEditingTest, UndoRunsNoExitCheckAndRecordsNothing) {
  const SessionState start = session_->State();
  TypeAndTab("Enstuetz", QStringLiteral("8"));
  for (const char* name : {"Et5", "Et6", "Et7", "Et8"}) TypeAndTab(name, QStringLiteral("0.5"));
  ASSERT_EQ(form_->History().Count(), 5u);
  for (int undo = 1; undo <= 5; ++undo) {
    QTest::keyClick(Focused() != nullptr ? Focused() : form_.get(), Qt::Key_Z, Qt::ControlModifier);
  }
  EXPECT_EQ(form_->History().Count(), 5u);
  EXPECT_EQ(form_->History().Done(), 0u);
  EXPECT_TRUE(session_->State() == start) << "an exit check changed the state inside the undo";
}

// The view chosen is no undo step: Ctrl+Z after a period skips it.
TEST_F(PointEditingTest, TheViewIsNoStep) {
  Choose("CB_T", Qt::Key_Down);
  EXPECT_EQ(form_->History().Count(), 0u);
  Drag(2, QPoint(20, 0));
  Choose("CB_fmax", Qt::Key_Up);
  QTest::keyClick(form_.get(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(form_->Points().t[2], -0.9995L);
  EXPECT_EQ(Combo("CB_T")->currentIndex(), 0);
  EXPECT_EQ(Combo("CB_fmax")->currentIndex(), 3);
}

// The chosen point's marker shows while the drawing has the keys, and only
// then: otherwise the window looks as it always has.
TEST_F(PointEditingTest, TheMarkerShowsWhileTheDrawingHasTheKeys) {
  QTest::keyClick(form_.get(), Qt::Key_F3);
  for (int k = 1; k < 3; ++k) QTest::keyClick(form_.get(), Qt::Key_Right, Qt::ControlModifier);
  ASSERT_EQ(form_->SelectedPoint(), 3);
  const QPoint corner = Mark(3) + QPoint(-8, -8);
  const Color accent = form_->Scheme().accent_color;
  const QRgb marker = qRgb(RedOf(accent), GreenOf(accent), BlueOf(accent));
  EXPECT_EQ(form_->grab().toImage().pixel(corner), marker);
  Edit("Eu2")->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(form_->grab().toImage().pixel(corner), form_->Canvas().pixel(corner));
}

// F3 after typing, before "Rechnen": drawn first with its checks, or why not.
TEST_F(PointEditingTest, F3DrawsTypedPointsFirst) {
  TypeAndTab("Eu2", QStringLiteral("0.5"));
  ASSERT_FALSE(session_->State().plots_shown);
  QTest::keyClick(Focused(), Qt::Key_F3);
  EXPECT_TRUE(session_->State().plots_shown);
  EXPECT_EQ(Focused(), form_.get());
  EXPECT_EQ(form_->SelectedPoint(), 1);

  TypeAndTab("Eu1", QStringLiteral("0.5"));
  QTest::keyClick(Focused(), Qt::Key_F3);
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_TRUE(dialogs_.shown[0].text.starts_with("Die erste Stützstelle"))
      << dialogs_.shown[0].text;
  EXPECT_FALSE(session_->State().plots_shown);
}

// Steps of one point without a pause are one undo step, as typing is.
TEST_F(PointEditingTest, KeyStepsInARowAreOneUndoStep) {
  QTest::keyClick(form_.get(), Qt::Key_F3);
  QTest::keyClick(form_.get(), Qt::Key_Right, Qt::ControlModifier);
  const SupportPoints start = form_->Points();
  for (int step = 0; step < 5; ++step) QTest::keyClick(form_.get(), Qt::Key_Right);
  EXPECT_EQ(form_->History().Count(), 1u);
  const SupportPoints five = form_->Points();
  QTest::qWait(EditHistory::kMergePause.count() + 100);
  QTest::keyClick(form_.get(), Qt::Key_Down);
  EXPECT_EQ(form_->History().Count(), 2u);
  QTest::keyClick(form_.get(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(form_->Points(), five);
  QTest::keyClick(form_.get(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(form_->Points(), start);
  // Another point's steps are steps of their own.
  QTest::keyClick(form_.get(), Qt::Key_Right);
  QTest::keyClick(form_.get(), Qt::Key_Right, Qt::ControlModifier);
  QTest::keyClick(form_.get(), Qt::Key_Left);
  EXPECT_EQ(form_->History().Count(), 2u);
}

// A 21st point or fewer than two: a hint at the pointer says why not.
TEST_F(PointEditingTest, TheCountsLimitsAreHintedAt) {
  std::vector<WrittenPoint> twenty;
  for (int k = 0; k < 20; ++k) {
    const bool end = k == 0 || k == 19;
    twenty.push_back({std::to_string(-0.95 + 0.1 * k), end ? "0" : "0.5", 0});
  }
  ASSERT_TRUE(session_->OpenPoints(twenty).ok());
  QTest::mouseDClick(form_.get(), Qt::LeftButton, Qt::NoModifier, (Mark(5) + Mark(6)) / 2);
  EXPECT_EQ(form_->Points().count, 20);
  EXPECT_EQ(QToolTip::text(), "Höchstens 20 Stützstellen: Es kann keine weitere eingefügt werden.");

  ASSERT_TRUE(session_->OpenPoints({{"-0.5", "0", 0}, {"0.5", "0", 0}}).ok());
  QTest::mouseDClick(form_.get(), Qt::LeftButton, Qt::NoModifier, Mark(2));
  EXPECT_EQ(form_->Points().count, 2);
  EXPECT_EQ(QToolTip::text(), "Mindestens 2 Stützstellen: Diese kann nicht entfernt werden.");
}

}  // namespace
}  // namespace spektralyse
