// The session's operations: the rules each enforces, the verdicts, and the
// order of their effects on the state.

#include "session.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "presets.h"

namespace spektralyse {
namespace {

TEST(SessionTest, StartsWithTheFirstPresetDrawn) {
  const Session session;
  const SessionState& s = session.State();
  EXPECT_EQ(s.points, PresetPoints(0));
  EXPECT_EQ(s.preset, 0);
  EXPECT_EQ(s.enabled_points, 4);
  EXPECT_EQ(s.period, kNoPeriod);
  EXPECT_EQ(s.frequency_range, kDefaultFrequencyRange);
  EXPECT_EQ(s.f_max, 5.0L);
  EXPECT_EQ(s.f_min, -1.0L);
  EXPECT_TRUE(s.linear_scale && s.white_background && s.color_mode && s.plots_shown);
  EXPECT_FALSE(s.table_button_shown || s.table_shown || s.table_source);
}

struct EntryCase {
  const char* name;
  std::function<EntryVerdict(Session&)> enter;
  EntryProblem problem;
  const char* quoted;
};

// A refused entry changes nothing; an accepted one stores the value, clears
// the preset and period choices (and shows no frequency range) and the plots.
TEST(SessionTest, TypedEntries) {
  const EntryCase cases[] = {
      {"time", [](Session& s) { return s.SetTimeFromText(2, "-0,25"); }, EntryProblem::kNone,
       "-0.25"},
      {"voltage at the bound", [](Session& s) { return s.SetVoltageFromText(3, "-1"); },
       EntryProblem::kNone, "-1"},
      {"out of range", [](Session& s) { return s.SetVoltageFromText(3, "1.00001"); },
       EntryProblem::kOutOfRange, "1.00001"},
      {"invalid", [](Session& s) { return s.SetTimeFromText(1, "1,5x"); },
       EntryProblem::kInvalidCharacter, "1.5x"},
      {"too large", [](Session& s) { return s.SetTimeFromText(1, "1e99999"); },
       EntryProblem::kConversionFailed, "1e99999"},
      {"count", [](Session& s) { return s.SetCountFromText("  3"); }, EntryProblem::kNone, "  3"},
      {"count out of range", [](Session& s) { return s.SetCountFromText("21"); },
       EntryProblem::kOutOfRange, "21"},
      {"count with a comma", [](Session& s) { return s.SetCountFromText("2,5"); },
       EntryProblem::kInvalidCharacter, "2,5"},
  };
  for (const EntryCase& c : cases) {
    SCOPED_TRACE(c.name);
    Session session;
    session.ChoosePeriod(2);
    const SessionState before = session.State();
    const EntryVerdict verdict = c.enter(session);
    EXPECT_EQ(verdict.problem, c.problem);
    EXPECT_EQ(verdict.text, c.quoted);
    const SessionState& after = session.State();
    if (!verdict.accepted()) {
      EXPECT_EQ(after.points, before.points);
      EXPECT_TRUE(after.plots_shown);
      EXPECT_EQ(after.period, 2);
      continue;
    }
    EXPECT_FALSE(after.plots_shown);
    EXPECT_EQ(after.preset, kNoPreset);
    EXPECT_EQ(after.period, kNoPeriod);
    EXPECT_EQ(after.frequency_range, kNoChoice);
    EXPECT_EQ(after.f_max, 5.0L);
  }
}

TEST(SessionTest, AnEntryIsStoredAtFullPrecision) {
  Session session;
  ASSERT_TRUE(session.SetTimeFromText(2, "0.123456").accepted());
  EXPECT_EQ(session.State().points.t[2], 0.123456L);
  ASSERT_TRUE(session.SetVoltageFromText(2, "0,25").accepted());
  EXPECT_EQ(session.State().points.u[2], 0.25L);
}

// A new count enables its points, zeroes the voltages beyond it (their times
// stay) and hides the table; a larger count shows the kept times again.
TEST(SessionTest, CountChangesThePointsInUse) {
  Session session;
  session.LoadPreset(15);  // "16 : Allgemeines Signal", 8 points
  session.ChoosePeriod(0);
  session.ToggleTable();
  const SupportPoints eight = session.State().points;
  ASSERT_TRUE(session.SetCountFromText("5").accepted());
  const SessionState& s = session.State();
  EXPECT_EQ(s.points.count, 5);
  EXPECT_EQ(s.enabled_points, 5);
  for (int i = 6; i <= 8; ++i) {
    EXPECT_EQ(s.points.u[i], 0.0L) << i;
    EXPECT_EQ(s.points.t[i], eight.t[i]) << i;
  }
  EXPECT_FALSE(s.table_button_shown || s.table_shown);
  ASSERT_TRUE(session.SetCountFromText("$8").accepted());
  EXPECT_EQ(session.State().enabled_points, 8);
  EXPECT_EQ(session.State().points.t[7], eight.t[7]);
}

// The reset clears the points but leaves the edits in use, the period and
// the frequency range; drawing again takes the count (0) for the edits.
TEST(SessionTest, ResetKeepsTheEditsAndThePeriod) {
  Session session;
  session.ChoosePeriod(3);
  session.ToggleTable();
  session.ResetPoints();
  const SessionState& s = session.State();
  EXPECT_EQ(s.points, SupportPoints{});
  EXPECT_EQ(s.enabled_points, 4);
  EXPECT_EQ(s.period, 3);
  EXPECT_EQ(s.preset, kNoPreset);
  EXPECT_FALSE(s.plots_shown || s.table_shown || s.table_button_shown);
  EXPECT_EQ(session.Compute().rule, ConsistencyRule::kNoPoints);
  EXPECT_FALSE(session.State().plots_shown);
  session.ChooseFrequencyRange(2);
  EXPECT_EQ(session.State().enabled_points, 0);
  EXPECT_TRUE(session.State().plots_shown);
}

TEST(SessionTest, ComputeDrawsOnlyPointsThatPassTheRules) {
  Session session;
  ASSERT_TRUE(session.SetVoltageFromText(1, "0.5").accepted());
  EXPECT_EQ(session.Compute().rule, ConsistencyRule::kFirstVoltage);
  EXPECT_FALSE(session.State().plots_shown);
  ASSERT_TRUE(session.SetVoltageFromText(1, "0").accepted());
  EXPECT_TRUE(session.Compute().ok());
  EXPECT_TRUE(session.State().plots_shown);
}

TEST(SessionTest, PresetChoiceResetsTheView) {
  Session session;
  session.ChoosePeriod(5);
  session.ToggleTable();
  session.ChooseFrequencyRange(0);
  session.LoadPreset(9);
  const SessionState& s = session.State();
  EXPECT_EQ(s.preset, 9);
  EXPECT_EQ(s.points, PresetPoints(9));
  EXPECT_EQ(s.period, kNoPeriod);
  EXPECT_EQ(s.frequency_range, kDefaultFrequencyRange);
  EXPECT_EQ(s.f_max, 5.0L);
  EXPECT_EQ(s.f_min, -1.0L);
  EXPECT_FALSE(s.table_shown || s.table_button_shown);
}

TEST(SessionTest, FrequencyRangeOutsideTheListKeepsFmax) {
  Session session;
  session.ChooseFrequencyRange(1);
  EXPECT_EQ(session.State().f_max, 0.5L);
  EXPECT_EQ(session.State().f_min, (-0.5L) * 0.2L);
  session.ChooseFrequencyRange(5);
  EXPECT_EQ(session.State().f_max, 0.5L);
}

// The monochrome state exists on the white background only; the table opens
// only while its button is shown.
TEST(SessionTest, TogglesFollowTheirButtons) {
  Session session;
  session.ToggleTable();
  EXPECT_FALSE(session.State().table_shown);
  session.ToggleBackground();
  session.ToggleColorMode();
  EXPECT_TRUE(session.State().color_mode);
  session.ToggleBackground();
  session.ToggleColorMode();
  EXPECT_FALSE(session.State().color_mode);
  session.ChoosePeriod(0);
  EXPECT_FALSE(session.State().table_shown);
  session.ToggleTable();
  EXPECT_TRUE(session.State().table_shown);
  session.ToggleTable();
  EXPECT_FALSE(session.State().table_shown);
}

// The views hear of every change, and only until they unsubscribe.
TEST(SessionTest, NotifiesWhatChanged) {
  Session session;
  std::vector<unsigned> heard;
  const int subscription = session.Subscribe([&](unsigned changes) { heard.push_back(changes); });
  session.SetVoltageFromText(2, "x");  // refused: nothing changed
  session.ChooseScale(1);
  session.ToggleBackground();
  session.Unsubscribe(subscription);
  session.ChooseScale(0);
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_TRUE(heard[0] & kChoicesChanged);
  EXPECT_TRUE(heard[0] & kPlotsChanged);
  EXPECT_TRUE(heard[1] & kSchemeChanged);
  EXPECT_FALSE(heard[1] & kChoicesChanged);
}

// Redoing a step that hid the table's button, after the table was opened
// since (no step of its own), closes the table too.
TEST(SessionTest, RedoNeverLeavesATableWithoutItsButton) {
  Session session;
  session.ChoosePeriod(0);
  const SessionState before = session.State();
  ASSERT_TRUE(session.SetCountFromText("5").accepted());
  const SessionState after = session.State();
  ASSERT_FALSE(after.table_button_shown);
  session.Revert(after, before);
  session.ToggleTable();
  ASSERT_TRUE(session.State().table_shown);
  session.Revert(before, after);
  EXPECT_FALSE(session.State().table_button_shown);
  EXPECT_FALSE(session.State().table_shown);
}

}  // namespace
}  // namespace spektralyse
