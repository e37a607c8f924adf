// Moving through the panel with Tab and Enter, and the reset of all points.

#include <QTableWidget>

#include "window_fixture.h"

namespace spektralyse {
namespace {

TEST_F(WindowTest, TabWalksThePanelInItsOrderPastDisabledEdits) {
  Combo("CBwahl")->setFocus(Qt::TabFocusReason);
  const char* expected[] = {"Et1",          "Eu1",        "Et2",    "Eu2",         "Et3",
                            "Eu3",          "Et4",        "Eu4",    "Bstuetzende", "Bstuetzreset",
                            "Bhintergrund", "Bende",      "Bdruck", "Enstuetz",    "B_info_unten",
                            "B_sw",         "B_info_oben"};
  for (const char* name : expected) {
    QTest::keyClick(Focused(), Qt::Key_Tab);
    EXPECT_EQ(FocusedName(), name);
  }
  EXPECT_TRUE(dialogs_.shown.empty());
}

TEST_F(WindowTest, EnterMovesOnLikeTab) {
  struct Case {
    const char* from;
    const char* to;
  };
  for (const Case& c : {Case{"Et3", "Eu3"}, Case{"Eu3", "Et4"}, Case{"Eu4", "Bstuetzende"},
                        Case{"Enstuetz", "B_info_unten"}}) {
    SCOPED_TRACE(c.from);
    Edit(c.from)->setFocus(Qt::TabFocusReason);
    const QString text = Edit(c.from)->text();
    QTest::keyClick(Edit(c.from), Qt::Key_Return);
    EXPECT_EQ(FocusedName(), c.to);
    EXPECT_EQ(Edit(c.from)->text(), text);  // nothing inserted
  }
  EXPECT_FALSE(Drawn());  // leaving the edits stored their values again
  EXPECT_TRUE(dialogs_.shown.empty());

  // From the last point Enter reaches "Rechnen", and a second Enter presses it.
  Edit("Eu4")->setFocus(Qt::TabFocusReason);
  QTest::keyClick(Edit("Eu4"), Qt::Key_Return);
  ASSERT_EQ(FocusedName(), "Bstuetzende");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_TRUE(Drawn());
}

TEST_F(WindowTest, ResetAnsweredNoChangesNothing) {
  const SupportPoints before = form_->Points();
  dialogs_.answers = {DialogAnswer::kNo};
  Click("Bstuetzreset");
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].type, DialogType::kConfirmation);
  EXPECT_EQ(dialogs_.shown[0].buttons, DialogButtons::kYesNo);
  EXPECT_EQ(dialogs_.shown[0].text,
            "Sie möchten alle Stützwerte rücksetzen ?\r\rAlle Eingaben dieser Maske werden dann "
            "gelöscht!\r");
  EXPECT_EQ(form_->Points().t, before.t);
  EXPECT_EQ(form_->Points().count, 4);
  EXPECT_EQ(Combo("CBwahl")->currentIndex(), 0);
  EXPECT_TRUE(Drawn());
}

TEST_F(WindowTest, ResetAnsweredYesClearsEverything) {
  Choose("CB_T", Qt::Key_Down);
  Click("B_koeff");
  dialogs_.answers = {DialogAnswer::kYes};
  Click("Bstuetzreset");
  EXPECT_EQ(form_->Points().count, 0);
  for (int k = 1; k <= 20; ++k) {
    EXPECT_EQ(Edit(qPrintable(QStringLiteral("Et%1").arg(k)))->text(), "+0.000");
    EXPECT_EQ(Edit(qPrintable(QStringLiteral("Eu%1").arg(k)))->text(), "+0.000");
  }
  EXPECT_EQ(Edit("Enstuetz")->text(), "  0");
  EXPECT_TRUE(Edit("Eu4")->isEnabled());  // the enabled state stays
  EXPECT_TRUE(Child("SG_koeff")->isHidden());
  EXPECT_TRUE(Button("B_koeff")->isHidden());
  EXPECT_EQ(Combo("CBwahl")->currentIndex(), -1);
  EXPECT_EQ(Combo("CB_T")->currentIndex(), 0);  // the period choice stays
  EXPECT_FALSE(Drawn());
  EXPECT_EQ(FocusedName(), "Et1");
  EXPECT_EQ(Edit("Et1")->selectedText(), "+0.000");
}

}  // namespace
}  // namespace spektralyse
