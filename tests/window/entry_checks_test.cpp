// Typed values and point counts, checked when their edit is left.

#include "window_fixture.h"

namespace spektralyse {
namespace {

struct RefusedCase {
  const char* edit;
  const char* typed;
  const char* message;
};

TEST_F(WindowTest, RefusedEntryStoresNothingAndKeepsTheFocus) {
  const RefusedCase cases[] = {
      {"Et2", "1.5",
       "Ihre Eingabe   1.5   liegt ausserhalb des zulässigen Wertebereiches!\r                 "
       "      -1.000 <= Zahl <= +1.000"},
      {"Eu2", "-1.00001",
       "Ihre Eingabe   -1.00001   liegt ausserhalb des zulässigen Wertebereiches!\r            "
       "           -1.000 <= Zahl <= +1.000"},
      {"Eu3", "1,5x", "Ihre Eingabe   1.5x\renthält unzulässige Zeichen!"},
      {"Et1", "", "Ihre Eingabe   \renthält unzulässige Zeichen!"},
      {"Et4", "0.5 ", "Ihre Eingabe   0.5 \renthält unzulässige Zeichen!"},
      {"Eu1", "1.2.3", "Ihre Eingabe   1.2.3\renthält unzulässige Zeichen!"},
      {"Eu4", "1e99999", "Ihre Eingabe   1e99999\rist keine zulässige Zahl!"},
      {"Enstuetz", "25",
       "Ihre Eingabe   25   liegt ausserhalb des zulässigen Wertebereiches!\r                   "
       "     2 <= Zahl <= 20"},
      {"Enstuetz", "1",
       "Ihre Eingabe   1   liegt ausserhalb des zulässigen Wertebereiches!\r                    "
       "    2 <= Zahl <= 20"},
      {"Enstuetz", "2,5", "Ihre Eingabe   2,5\renthält unzulässige Zeichen!"},
      {"Enstuetz", "$1FFFFFFFF", "Ihre Eingabe   $1FFFFFFFF\rist keine zulässige Zahl!"},
  };
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.typed);
    const SupportPoints before = form_->Points();
    const QString original = Edit(c.edit)->text();
    dialogs_.shown.clear();
    TypeAndTab(c.edit, QString::fromUtf8(c.typed));

    ASSERT_EQ(dialogs_.shown.size(), 1u);
    EXPECT_EQ(dialogs_.shown[0].type, DialogType::kError);
    EXPECT_EQ(dialogs_.shown[0].buttons, DialogButtons::kOk);
    EXPECT_EQ(dialogs_.shown[0].text, c.message);
    EXPECT_EQ(FocusedName(), c.edit);
    EXPECT_EQ(Edit(c.edit)->text(), QString::fromUtf8(c.typed));
    EXPECT_EQ(Edit(c.edit)->selectedText(), QString::fromUtf8(c.typed));
    EXPECT_EQ(form_->Points().t, before.t);
    EXPECT_EQ(form_->Points().u, before.u);
    EXPECT_EQ(form_->Points().count, before.count);
    EXPECT_EQ(Combo("CBwahl")->currentIndex(), 0);
    EXPECT_TRUE(Drawn());
    // Leave the edit with its old text and draw the first preset again.
    Edit(c.edit)->setText(original);
    Combo("CBwahl")->setFocus(Qt::TabFocusReason);
    Choose("CBwahl", Qt::Key_Home);
  }
}

struct AcceptedCase {
  const char* typed;
  long double stored;
  const char* shown;
};

TEST_F(WindowTest, AcceptedValueIsStoredAndClearsDrawingAndChoices) {
  const AcceptedCase cases[] = {
      {"0,25", 0.25L, "+0.2500"}, {"1", 1.0L, "+1.0000"},
      {"-1", -1.0L, "-1.0000"},   {" 0.5", 0.5L, "+0.5000"},
      {".", 0.0L, "+0.000"},      {"e3", 0.0L, "+0.000"},
      {"1e-1", 0.1L, "+0.1000"},  {"0.123456", 0.123456L, "+0.1235"},
  };
  for (const AcceptedCase& c : cases) {
    SCOPED_TRACE(c.typed);
    Choose("CBwahl", Qt::Key_Home);
    Choose("CB_T", Qt::Key_Down);
    ASSERT_TRUE(Drawn());
    TypeAndTab("Eu3", QString::fromUtf8(c.typed));
    EXPECT_TRUE(dialogs_.shown.empty());
    EXPECT_EQ(form_->Points().u[3], c.stored);
    EXPECT_EQ(Edit("Eu3")->text(), c.shown);
    EXPECT_EQ(FocusedName(), "Et4");
    EXPECT_FALSE(Drawn());
    EXPECT_EQ(Combo("CBwahl")->currentIndex(), -1);
    EXPECT_EQ(Combo("CB_T")->currentIndex(), -1);
    EXPECT_EQ(Combo("CB_fmax")->currentIndex(), -1);
    EXPECT_EQ(form_->Settings().f_max, 5.0L);
    EXPECT_FALSE(Button("B_koeff")->isHidden());
  }
  // The shown text is read back as it stands when the edit is left again.
  Edit("Eu3")->setFocus(Qt::TabFocusReason);
  QTest::keyClick(Edit("Eu3"), Qt::Key_Tab);
  EXPECT_EQ(form_->Points().u[3], 0.1235L);
}

TEST_F(WindowTest, CountChangeEnablesEditsAndHidesTheTable) {
  Choose("CB_T", Qt::Key_Down);
  Click("B_koeff");
  ASSERT_FALSE(Child("SG_koeff")->isHidden());

  TypeAndTab("Enstuetz", QStringLiteral("$8"));
  EXPECT_TRUE(dialogs_.shown.empty());
  EXPECT_EQ(form_->Points().count, 8);
  EXPECT_EQ(Edit("Enstuetz")->text(), "  8");
  EXPECT_TRUE(Edit("Et8")->isEnabled());
  EXPECT_TRUE(Edit("Eu8")->isEnabled());
  EXPECT_FALSE(Edit("Et9")->isEnabled());
  EXPECT_TRUE(Child("SG_koeff")->isHidden());
  EXPECT_TRUE(Button("B_koeff")->isHidden());
  EXPECT_FALSE(Drawn());
  EXPECT_EQ(Combo("CB_T")->currentIndex(), -1);
  EXPECT_EQ(FocusedName(), "B_info_unten");

  TypeAndTab("Et6", QStringLiteral("0.6"));
  TypeAndTab("Eu6", QStringLiteral("0.7"));
  TypeAndTab("Enstuetz", QStringLiteral("  5"));
  EXPECT_FALSE(Edit("Et6")->isEnabled());
  EXPECT_EQ(Edit("Et6")->text(), "+0.6000");
  EXPECT_EQ(Edit("Eu6")->text(), "+0.000");
  EXPECT_EQ(form_->Points().u[6], 0.0L);

  TypeAndTab("Enstuetz", QStringLiteral("0x14"));
  EXPECT_EQ(form_->Points().count, 20);
  EXPECT_TRUE(Edit("Eu20")->isEnabled());
  EXPECT_EQ(Edit("Et6")->text(), "+0.6000");
}

TEST_F(WindowTest, ClickRunsBothExitChecksAndSelectsTheClickedEdit) {
  TypeAndTab("Eu4", QStringLiteral("0.123456"));
  ASSERT_EQ(form_->Points().u[4], 0.123456L);
  Edit("Et4")->setText(QStringLiteral("0,5"));
  QTest::mouseClick(Edit("Et4"), Qt::LeftButton);
  EXPECT_TRUE(dialogs_.shown.empty());
  EXPECT_EQ(form_->Points().t[4], 0.5L);
  // The neighbour's check read the four decimals the panel shows.
  EXPECT_EQ(form_->Points().u[4], 0.1235L);
  EXPECT_EQ(FocusedName(), "Et4");
  EXPECT_EQ(Edit("Et4")->selectedText(), "+0.5000");
  EXPECT_FALSE(Drawn());
}

TEST_F(WindowTest, RefusedEntryLeftByMouseDoesNotCheckTheClickedEdit) {
  Edit("Et2")->setFocus(Qt::TabFocusReason);
  Edit("Et2")->setText(QStringLiteral("2"));
  Edit("Eu2")->setText(QStringLiteral("also wrong"));
  QTest::mouseClick(Edit("Eu2"), Qt::LeftButton);
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_NE(dialogs_.shown[0].text.find("Ihre Eingabe   2 "), std::string::npos);
  EXPECT_EQ(FocusedName(), "Et2");
  EXPECT_EQ(Edit("Et2")->text(), "2");
}

}  // namespace
}  // namespace spektralyse
