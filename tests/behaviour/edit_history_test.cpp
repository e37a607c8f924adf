#include "edit_history.h"

#include <gtest/gtest.h>

#include "step_texts.h"

namespace spektralyse {
namespace {

// A history whose clock the test moves.
class EditHistoryTest : public ::testing::Test {
 protected:
  void Move(int k, long double t) {
    const long double u = session_.State().points.u[k];
    history_.Record(
        MoveStepText, [&] { return session_.MovePoint(k, t, u, Snap::kCoarse); }, k);
  }
  void Pause(std::chrono::milliseconds pause) { now_ += pause; }

  Session session_;
  std::chrono::steady_clock::time_point now_{};
  EditHistory history_{session_, [this] { return now_; }};
};

TEST_F(EditHistoryTest, MovesOfOnePointInARowMergeUntilAPause) {
  const SupportPoints start = session_.State().points;
  Move(2, -0.9L);
  Move(2, -0.8L);
  EXPECT_EQ(history_.Count(), 1u);
  Pause(EditHistory::kMergePause);
  Move(2, -0.7L);
  EXPECT_EQ(history_.Count(), 2u);
  // Another point keeps its own step.
  Move(3, 0.1L);
  EXPECT_EQ(history_.Count(), 3u);
  for (int i = 0; i < 3; ++i) history_.Undo();
  EXPECT_EQ(session_.State().points, start);
  EXPECT_FALSE(history_.CanUndo());
  EXPECT_EQ(history_.RedoName(), "Stützstelle verschieben");
}

TEST_F(EditHistoryTest, AMergeBackToTheStartLeavesNoStep) {
  // A first step on the grid: the way back then ends in the state before.
  Move(2, -0.5L);
  Pause(EditHistory::kMergePause);
  Move(2, -0.4L);
  Move(2, -0.5L);
  EXPECT_EQ(history_.Count(), 1u);
  EXPECT_EQ(history_.Done(), 1u);
}

TEST_F(EditHistoryTest, ANewStepDropsTheUndoneOnesAndMergesWithNone) {
  Move(2, -0.9L);
  history_.Undo();
  EXPECT_TRUE(history_.CanRedo());
  Move(2, -0.8L);
  EXPECT_FALSE(history_.CanRedo());
  EXPECT_EQ(history_.Count(), 1u);
  EXPECT_EQ(history_.Done(), 1u);
}

TEST_F(EditHistoryTest, AnOperationThatChangesNothingIsNoStep) {
  history_.Record(ResetStepText, [] {});
  EXPECT_EQ(history_.Count(), 0u);
}

TEST_F(EditHistoryTest, AbandonPutsTheStateBack) {
  const SessionState before = session_.State();
  history_.Begin();
  session_.MovePoint(2, -0.5L, session_.State().points.u[2], Snap::kCoarse);
  history_.Abandon();
  EXPECT_EQ(session_.State(), before);
  EXPECT_EQ(history_.Count(), 0u);
}

}  // namespace
}  // namespace spektralyse
