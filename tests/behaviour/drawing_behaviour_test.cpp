// Shaping the pulse on the drawing, driven as a view drives it: canvas
// coordinates, plain keys, a view that records what it was asked to show,
// and the drawing made again after every change of the session.

#include "drawing_behaviour.h"

#include <gtest/gtest.h>

#include "form_fixture.h"
#include "step_texts.h"
#include "time_plots.h"

namespace spektralyse {
namespace {

class RecordingView final : public DrawingView {
 public:
  bool TakeFocus() override { return focus_granted; }
  void ReturnFocus() override { ++focus_returned; }
  void ShowHint(const std::string& hint, std::optional<CanvasPoint> at) override {
    hints.push_back({hint, at});
  }
  void Announce(const std::string& text) override { announced.push_back(text); }
  void SelectionChanged() override { ++selection_changes; }

  struct Hint {
    std::string text;
    std::optional<CanvasPoint> at;
  };
  bool focus_granted = true;
  int focus_returned = 0;
  std::vector<Hint> hints;
  std::vector<std::string> announced;
  int selection_changes = 0;
};

constexpr Modifiers kNone{};
constexpr Modifiers kControl{false, true};

class DrawingTest : public ::testing::Test {
 protected:
  DrawingTest() {
    drawing_.Drawn(ComputeView(session_.State()));
    session_.Subscribe([this](unsigned) { drawing_.Drawn(ComputeView(session_.State())); });
  }
  CanvasPoint Mark(int k) const {
    return SupportPointMarks(ComputeView(session_.State())).at(static_cast<std::size_t>(k));
  }
  const SupportPoints& Points() const { return session_.State().points; }
  void Press(CanvasPoint at) { drawing_.PointerPressed(at.x, at.y); }
  void Move(CanvasPoint at, bool held = true) { drawing_.PointerMoved(at.x, at.y, held, kNone); }
  void Key(DrawingKey key, Modifiers modifiers = kNone, int times = 1) {
    for (int i = 0; i < times; ++i) drawing_.KeyPressed(key, modifiers);
  }
  void Pause() { now_ += EditHistory::kMergePause; }

  Session session_;
  ScriptedDialogs dialogs_;
  RecordingFocus focus_;
  std::chrono::steady_clock::time_point now_{};
  EditHistory history_{session_, [this] { return now_; }};
  FormBehaviour form_{session_, dialogs_, focus_, history_};
  RecordingView view_;
  DrawingBehaviour drawing_{session_, history_, form_, view_};
};

// The start's rectangle; its third point grabbed a few pixels off centre
// follows the pointer's way, one coordinate at a time, and the whole drag
// is one undo step.
TEST_F(DrawingTest, ADragKeepsItsOffsetAndIsOneStep) {
  const SupportPoints start = Points();
  const CanvasPoint grab{Mark(3).x + 3, Mark(3).y - 2};
  EXPECT_EQ(drawing_.Cursor(), PointerCursor::kNone);
  EXPECT_TRUE(drawing_.PointerPressed(grab.x, grab.y));
  EXPECT_TRUE(drawing_.Dragging());
  EXPECT_EQ(drawing_.SelectedPoint(), 3);
  EXPECT_EQ(drawing_.Cursor(), PointerCursor::kClosedHand);
  Move(grab);
  EXPECT_EQ(Points(), start);
  Move({grab.x, grab.y + 25});
  EXPECT_EQ(Points().t[3], start.t[3]);
  EXPECT_LT(Points().u[3], start.u[3]);
  Move({grab.x - 30, grab.y + 25});
  EXPECT_LT(Points().t[3], start.t[3]);
  EXPECT_EQ(history_.Count(), 0u);

  const SupportPoints dragged = Points();
  EXPECT_TRUE(drawing_.PointerReleased());
  EXPECT_FALSE(drawing_.Dragging());
  EXPECT_EQ(drawing_.Cursor(), PointerCursor::kOpenHand);
  EXPECT_EQ(history_.Count(), 1u);
  EXPECT_EQ(history_.UndoName(), MoveStepText());
  history_.Undo();
  EXPECT_EQ(Points(), start);
  history_.Redo();
  EXPECT_EQ(Points(), dragged);
  EXPECT_FALSE(drawing_.PointerReleased()) << "a release without a drag is the view's";
}

TEST_F(DrawingTest, EscapePutsTheDraggedPointBack) {
  const SupportPoints start = Points();
  Press(Mark(2));
  Move({Mark(2).x + 30, Mark(2).y + 40});
  ASSERT_FALSE(Points() == start);
  EXPECT_TRUE(drawing_.KeyPressed(DrawingKey::kEscape, kNone));
  EXPECT_EQ(Points(), start);
  EXPECT_FALSE(drawing_.Dragging());
  EXPECT_EQ(drawing_.Cursor(), PointerCursor::kNone);
  EXPECT_FALSE(drawing_.PointerReleased());
  EXPECT_EQ(history_.Count(), 0u);
  EXPECT_FALSE(drawing_.KeyPressed(DrawingKey::kEscape, kNone)) << "without a drag, the view's";
}

// A release the view did not see: the next move without the button ends
// the drag as its step and moves nothing; the same for the focus lost.
TEST_F(DrawingTest, AMoveWithoutTheButtonOrTheFocusLostEndsTheDrag) {
  const CanvasPoint from = Mark(2);
  Press(from);
  Move({from.x + 10, from.y + 20});
  const SupportPoints dragged = Points();
  Move({from.x + 40, from.y + 60}, false);
  EXPECT_EQ(Points(), dragged);
  EXPECT_FALSE(drawing_.Dragging());
  EXPECT_EQ(history_.Count(), 1u);

  Press(Mark(3));
  Move({Mark(3).x, Mark(3).y + 20});
  drawing_.EndDrag();
  EXPECT_FALSE(drawing_.Dragging());
  EXPECT_EQ(history_.Count(), 2u);
}

// A press where an edit refuses to give up the focus, or off every point,
// starts nothing; only the latter is left to the view.
TEST_F(DrawingTest, APressStartsNoDragWithoutTheFocusOrAPoint) {
  view_.focus_granted = false;
  EXPECT_TRUE(drawing_.PointerPressed(Mark(2).x, Mark(2).y));
  EXPECT_FALSE(drawing_.Dragging());
  EXPECT_EQ(drawing_.SelectedPoint(), 0);
  view_.focus_granted = true;
  EXPECT_FALSE(drawing_.PointerPressed(Mark(2).x + 20, Mark(2).y + 60));
  EXPECT_FALSE(drawing_.Dragging());
}

TEST_F(DrawingTest, HoveringAPointShowsTheOpenHand) {
  Move(Mark(2), false);
  EXPECT_EQ(drawing_.Cursor(), PointerCursor::kOpenHand);
  Move({Mark(2).x + 20, Mark(2).y + 60}, false);
  EXPECT_EQ(drawing_.Cursor(), PointerCursor::kNone);
}

TEST_F(DrawingTest, DoubleClicksInsertAndRemoveWithHintsAtTheLimits) {
  // The top of the rectangle, between points 2 and 3.
  const int top_x = (Mark(2).x + Mark(3).x) / 2;
  drawing_.DoubleClicked(top_x, Mark(2).y, kNone);
  ASSERT_EQ(Points().count, 5);
  EXPECT_EQ(Points().u[3], 1.0L);
  EXPECT_EQ(drawing_.SelectedPoint(), 3);
  drawing_.DoubleClicked(Mark(4).x, Mark(4).y, kNone);
  EXPECT_EQ(Points().count, 4);
  EXPECT_EQ(history_.Count(), 2u);
  EXPECT_TRUE(view_.hints.empty());

  std::vector<WrittenPoint> twenty;
  for (int k = 0; k < 20; ++k) {
    const bool end = k == 0 || k == 19;
    twenty.push_back({std::to_string(-0.95 + 0.1 * k), end ? "0" : "0.5", 0});
  }
  ASSERT_TRUE(session_.OpenPoints(twenty).ok());
  const CanvasPoint between{(Mark(5).x + Mark(6).x) / 2, (Mark(5).y + Mark(6).y) / 2};
  drawing_.DoubleClicked(between.x, between.y, kNone);
  EXPECT_EQ(Points().count, 20);
  ASSERT_EQ(view_.hints.size(), 1u);
  EXPECT_EQ(view_.hints[0].text, NoMorePointsHint());
  ASSERT_TRUE(view_.hints[0].at);
  EXPECT_EQ(view_.hints[0].at->x, between.x);
  EXPECT_EQ(view_.hints[0].at->y, between.y);

  ASSERT_TRUE(session_.OpenPoints({{"-0.5", "0", 0}, {"0.5", "0", 0}}).ok());
  drawing_.DoubleClicked(Mark(2).x, Mark(2).y, kNone);
  EXPECT_EQ(Points().count, 2);
  ASSERT_EQ(view_.hints.size(), 2u);
  EXPECT_EQ(view_.hints[1].text, NoFewerPointsHint());
  ASSERT_TRUE(view_.hints[1].at) << "at the point's mark";
  EXPECT_EQ(view_.hints[1].at->x, Mark(2).x);
}

// Steps of one point without a pause are one undo step; another point's,
// or the same point's after a pause, are steps of their own.
TEST_F(DrawingTest, KeyStepsMergeIntoOneStepPerPoint) {
  Key(DrawingKey::kRight, kControl, 2);
  ASSERT_EQ(drawing_.SelectedPoint(), 2);
  const SupportPoints start = Points();
  Key(DrawingKey::kRight, kNone, 5);
  Key(DrawingKey::kPageDown);
  EXPECT_EQ(history_.Count(), 1u);
  EXPECT_NEAR(static_cast<double>(Points().t[2] - start.t[2]), 0.0045, 1e-12);
  EXPECT_NEAR(static_cast<double>(Points().u[2]), 0.9, 1e-12);
  Key(DrawingKey::kRight, kControl);
  Key(DrawingKey::kDown, Modifiers{true, false});
  EXPECT_EQ(history_.Count(), 2u);
  Pause();
  Key(DrawingKey::kDown);
  EXPECT_EQ(history_.Count(), 3u);
  history_.Undo();
  history_.Undo();
  history_.Undo();
  EXPECT_EQ(Points(), start);
}

// Ctrl+left and right choose within 1 ... count, each choice announced; a
// move with no point chosen chooses point 1; Delete removes the chosen one.
TEST_F(DrawingTest, ControlArrowsChooseAndAnnounce) {
  Key(DrawingKey::kDown);
  EXPECT_EQ(drawing_.SelectedPoint(), 1);
  EXPECT_EQ(history_.Count(), 0u);
  Key(DrawingKey::kLeft, kControl);
  EXPECT_EQ(drawing_.SelectedPoint(), 1);
  Key(DrawingKey::kRight, kControl, 10);
  EXPECT_EQ(drawing_.SelectedPoint(), Points().count);
  ASSERT_FALSE(view_.announced.empty());
  EXPECT_EQ(view_.announced.back(), "Stützstelle 4: t = +0.9995 s, u = +0.0000 V");
  EXPECT_EQ(view_.selection_changes, 4);
  const std::optional<CanvasPoint> mark = drawing_.SelectedMark();
  ASSERT_TRUE(mark);
  EXPECT_EQ(mark->x, Mark(4).x);
  EXPECT_EQ(mark->y, Mark(4).y);
  Key(DrawingKey::kLeft, kControl, 2);
  Key(DrawingKey::kDelete);
  EXPECT_EQ(Points().count, 3);
  EXPECT_EQ(drawing_.SelectedPoint(), 2);
  EXPECT_EQ(history_.UndoName(), RemoveStepText());
}

// With the plots cleared by a typed value, the drawing's keys are the
// view's, the pointer finds nothing, and the chosen point is let go.
TEST_F(DrawingTest, NothingHappensWhileThePlotsAreNotShown) {
  Key(DrawingKey::kRight, kControl, 2);
  const CanvasPoint second = Mark(2);
  ASSERT_TRUE(form_.EditLeft({Control::kVoltage, 2}, "0.5"));
  ASSERT_FALSE(session_.State().plots_shown);
  EXPECT_EQ(drawing_.SelectedPoint(), 0);
  EXPECT_FALSE(drawing_.SelectedMark());
  const SessionState before = session_.State();
  for (DrawingKey key : {DrawingKey::kLeft, DrawingKey::kRight, DrawingKey::kUp, DrawingKey::kDown,
                         DrawingKey::kPageUp, DrawingKey::kPageDown, DrawingKey::kDelete}) {
    EXPECT_FALSE(drawing_.KeyPressed(key, kNone));
  }
  EXPECT_FALSE(drawing_.PointerPressed(second.x, second.y));
  drawing_.DoubleClicked(second.x, second.y, kNone);
  EXPECT_EQ(session_.State(), before);
  EXPECT_EQ(drawing_.SelectedPoint(), 0);
}

// F3 draws typed points first, and chooses point 1; where they cannot be
// drawn, the message says why and the focus goes back.
TEST_F(DrawingTest, EditOnDrawingDrawsTypedPointsFirst) {
  ASSERT_TRUE(form_.EditLeft({Control::kVoltage, 2}, "0.5"));
  drawing_.EditOnDrawing();
  EXPECT_TRUE(session_.State().plots_shown);
  EXPECT_EQ(drawing_.SelectedPoint(), 1);
  EXPECT_EQ(view_.focus_returned, 0);

  ASSERT_TRUE(form_.EditLeft({Control::kVoltage, 1}, "0.5"));
  drawing_.EditOnDrawing();
  EXPECT_FALSE(session_.State().plots_shown);
  EXPECT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(view_.focus_returned, 1);
}

}  // namespace
}  // namespace spektralyse
