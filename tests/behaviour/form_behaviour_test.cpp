#include "form_behaviour.h"

#include <gtest/gtest.h>

#include "form_fixture.h"
#include "form_shown.h"

namespace spektralyse {
namespace {

TEST_F(FormTest, RefusedEntryShowsItsMessageAndPutsTheFocusBack) {
  const SessionState before = session_.State();
  EXPECT_FALSE(form_.EditLeft({Control::kVoltage, 3}, "1,5x"));
  EXPECT_EQ(dialogs_.shown,
            std::vector<std::string>{"Ihre Eingabe   1.5x\renthält unzulässige Zeichen!"});
  EXPECT_EQ(focus_.focused, (std::vector<ControlId>{{Control::kVoltage, 3}}));
  EXPECT_EQ(session_.State(), before);
  EXPECT_FALSE(history_.CanUndo());
}

TEST_F(FormTest, AcceptedEntryIsStoredAsAStepAndClearsTheChoices) {
  ASSERT_EQ(session_.State().preset, 0);
  EXPECT_TRUE(form_.EditLeft({Control::kTime, 2}, "-0.25"));
  EXPECT_TRUE(dialogs_.shown.empty());
  EXPECT_TRUE(focus_.focused.empty());
  const FormShown shown = ShowForm(session_.State());
  EXPECT_EQ(shown.Edit({Control::kTime, 2}).text, "-0.2500");
  EXPECT_EQ(shown.preset, -1);
  EXPECT_FALSE(session_.State().plots_shown);
  EXPECT_EQ(history_.UndoName(), "Eingabe");
}

TEST_F(FormTest, CountOutsideItsRangeIsRefusedWithItsBounds) {
  EXPECT_FALSE(form_.EditLeft({Control::kCount, 0}, "25"));
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_NE(dialogs_.shown[0].find("2 <= Zahl <= 20"), std::string::npos);
  EXPECT_EQ(focus_.focused, (std::vector<ControlId>{{Control::kCount, 0}}));
}

TEST_F(FormTest, NoExitCheckRunsWhileAStepIsApplied) {
  // An undo that disables the edit under the focus makes the view report
  // the edit left; that is no entry of the user's.
  form_.EditLeft({Control::kCount, 0}, "3");
  int checks_during_undo = 0;
  const int subscription = session_.Subscribe([&](unsigned) {
    if (!form_.EditLeft({Control::kTime, 1}, "x")) ++checks_during_undo;
  });
  form_.Undo();
  session_.Unsubscribe(subscription);
  EXPECT_EQ(checks_during_undo, 0);
  EXPECT_TRUE(dialogs_.shown.empty());
}

TEST_F(FormTest, ResetAsksAndObeysTheAnswer) {
  const SessionState before = session_.State();
  dialogs_.answers = {DialogAnswer::kNo};
  form_.Reset();
  EXPECT_EQ(session_.State(), before);
  EXPECT_TRUE(focus_.focused.empty());

  dialogs_.answers = {DialogAnswer::kYes};
  form_.Reset();
  ASSERT_EQ(dialogs_.shown.size(), 2u);
  EXPECT_EQ(dialogs_.shown[1],
            "Sie möchten alle Stützwerte rücksetzen ?\r\rAlle Eingaben dieser Maske werden dann "
            "gelöscht!\r");
  EXPECT_EQ(session_.State().points.count, 0);
  EXPECT_EQ(ShowForm(session_.State()).count.text, "  0");
  EXPECT_EQ(focus_.focused, (std::vector<ControlId>{{Control::kTime, 1}}));
  EXPECT_EQ(history_.UndoName(), "Alle Stützwerte zurücksetzen");
}

TEST_F(FormTest, ComputeRefusesWithTheRulesMessage) {
  form_.EditLeft({Control::kVoltage, 1}, "0.5");
  EXPECT_FALSE(form_.Compute());
  EXPECT_EQ(dialogs_.shown, std::vector<std::string>{"Die erste Stützstelle   m u s s   die "
                                                     "Spannung  u 1 = 0 V   haben !\r\r"});
  EXPECT_EQ(focus_.focused, (std::vector<ControlId>{{Control::kVoltage, 1}}));
  EXPECT_FALSE(session_.State().plots_shown);

  form_.EditLeft({Control::kVoltage, 1}, "0");
  EXPECT_TRUE(form_.Compute());
  EXPECT_TRUE(session_.State().plots_shown);
}

TEST_F(FormTest, UndoAndRedoOfAPresetRestoreThePoints) {
  const SupportPoints first = session_.State().points;
  form_.ListChosen(Control::kPresetList, 4);
  const SupportPoints fifth = session_.State().points;
  ASSERT_NE(fifth, first);
  EXPECT_EQ(history_.UndoName(), "Wahl der Zeitfunktion");
  form_.Undo();
  EXPECT_EQ(session_.State().points, first);
  EXPECT_EQ(ShowForm(session_.State()).preset, 0);
  form_.Redo();
  EXPECT_EQ(session_.State().points, fifth);
}

TEST_F(FormTest, ViewChoicesAreNoSteps) {
  form_.ListChosen(Control::kPeriodList, 2);
  form_.ListChosen(Control::kFrequencyList, 1);
  form_.ListChosen(Control::kScale, 1);
  const FormShown shown = ShowForm(session_.State());
  EXPECT_EQ(shown.period, 2);
  EXPECT_EQ(shown.frequency_range, 1);
  EXPECT_EQ(shown.scale, 1);
  EXPECT_TRUE(shown.table_button);
  EXPECT_FALSE(history_.CanUndo());
}

TEST_F(FormTest, TogglesShowAndHideTheirControls) {
  form_.ListChosen(Control::kPeriodList, 0);
  form_.TableButton();
  EXPECT_TRUE(ShowForm(session_.State()).table);
  form_.TableButton();
  EXPECT_FALSE(ShowForm(session_.State()).table);
  form_.Invert();
  EXPECT_FALSE(ShowForm(session_.State()).monochrome_button);
  form_.Invert();
  form_.Monochrome();
  EXPECT_FALSE(session_.State().color_mode);
}

TEST_F(FormTest, InfoButtonsShowTheTheoryAtTheirPlaces) {
  form_.InfoUpper();
  form_.InfoLower();
  EXPECT_EQ(dialogs_.positions, (std::vector<std::pair<int, int>>{{400, 180}, {400, 540}}));
  ASSERT_EQ(dialogs_.shown.size(), 2u);
  EXPECT_EQ(dialogs_.shown[0].rfind("Aus dem EINMALIGEN SIGNAL", 0), 0u);
}

TEST_F(FormTest, QuitAsksThePlainQuestionOrAboutUnsavedPoints) {
  int saves = 0;
  const FormBehaviour::Save save = [&] { return ++saves, true; };
  dialogs_.answers = {DialogAnswer::kNo};
  EXPECT_FALSE(form_.Quit(save));
  EXPECT_EQ(dialogs_.shown.back(), "Programm   SPEKTRALYSE   beenden ?");
  EXPECT_TRUE(form_.CloseAllowed(save));  // nothing unsaved: no question

  form_.EditLeft({Control::kTime, 2}, "-0.25");
  for (const auto& [answer, quits, saved] :
       {std::tuple{DialogAnswer::kCancel, false, 0}, std::tuple{DialogAnswer::kDiscard, true, 0},
        std::tuple{DialogAnswer::kSave, true, 1}, std::tuple{DialogAnswer::kClosed, false, 1}}) {
    dialogs_.answers = {answer};
    EXPECT_EQ(form_.Quit(save), quits);
    EXPECT_EQ(saves, saved);
    EXPECT_EQ(dialogs_.shown.back().rfind("Die Stützstellen oder die Aufgabe wurden geändert", 0),
              0u);
  }
}

TEST_F(FormTest, OnlyANoDeclinesTheBitmap) {
  dialogs_.answers = {DialogAnswer::kNo, DialogAnswer::kClosed, DialogAnswer::kYes};
  EXPECT_FALSE(form_.BitmapWanted());
  EXPECT_TRUE(form_.BitmapWanted());
  EXPECT_TRUE(form_.BitmapWanted());
}

// After an undo the drawing shows the state, also where the step's end had
// it cleared ("Rechnen" refused after two typed values).
TEST_F(FormTest, AnUndoAfterARefusedComputeDrawsThePoints) {
  ASSERT_TRUE(form_.EditLeft({Control::kVoltage, 2}, "0.3"));
  ASSERT_TRUE(form_.EditLeft({Control::kVoltage, 1}, "0.5"));
  EXPECT_FALSE(form_.Compute());
  form_.Undo();
  EXPECT_EQ(session_.State().points.u[1], 0.0L);
  EXPECT_TRUE(session_.State().plots_shown);
  form_.Redo();
  EXPECT_FALSE(session_.State().plots_shown);  // points that break a rule stay undrawn
}

}  // namespace
}  // namespace spektralyse
